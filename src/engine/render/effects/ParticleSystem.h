#pragma once

#include "engine/math/FloatCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/render/effects/EffectRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A value drawn anew for each particle. In data: one number, or `[low, high]`.
struct FloatRange {
    float Low = 0, High = 0;

    constexpr FloatRange(float value = 0) : Low(value), High(value) {}
    constexpr FloatRange(float low, float high) : Low(low), High(high) {}
};

/// Emits and draws short-lived sprites. It has random numbers of its own, so looks never affect play.
/// The fields may change at any time; docs/effects.md explains them.
class ParticleSystem : public EffectRenderer {
public:
    ENGINE_NESTED_ENUM(EmitterShape, Sphere, Hemisphere, Cone, Circle, Box)
    ENGINE_NESTED_ENUM(ParticleSpace, World, Local)
    ENGINE_NESTED_ENUM(ParticleFacing, Camera, Velocity, Flat)

    /// The emission switch. While it is off the system plays on, and its living particles finish.
    bool Emitting = true;
    bool PlayOnStart = true; ///< whenever its object becomes active
    bool Loop = true;
    bool Prewarm = false;         ///< starts as full as if it had been running for a lifetime
    bool DestroyWhenDone = false; ///< destroys its object once it and the systems below it have finished
    float Duration = 1;           ///< seconds of one cycle
    float Delay = 0;              ///< seconds before the first cycle

    float Rate = 0;             ///< particles per second
    float RateOverDistance = 0; ///< particles per unit travelled
    int Burst = 0;              ///< particles at the start of each cycle
    int MaxParticles = 500;

    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    float Angle = 25;      ///< degrees between a cone's side and its axis
    bool FromEdge = false; ///< start on the shape's surface, not anywhere inside it
    Vector3 ShapeCenter;
    Vector3 ShapeSize = Vector3::One; ///< of a box

    ParticleSpace Space = ParticleSpace::World;
    FloatRange Lifetime = 1;   ///< seconds
    FloatRange StartSpeed = 0; ///< units per second
    FloatRange StartSize = 0.2f;
    FloatRange StartRotation = 0; ///< degrees
    FloatRange Spin = 0;          ///< degrees per second
    float GravityScale = 0;
    float Drag = 0;            ///< per second
    float InheritVelocity = 0; ///< share of the emitter's own velocity
    Vector3 Drift;             ///< velocity gained over a whole life, along the emitter's axes
    List<Vector3> Course;      ///< offsets that each particle passes through, evenly over its life

    Color StartColor;
    std::optional<Color> StartColor2; ///< each particle takes a random blend of the two
    Gradient ColorOverLife;           ///< without keys, particles fade out
    FloatCurve SizeOverLife;          ///< without keys, 1
    ParticleFacing Facing = ParticleFacing::Camera;
    float Stretch = 0.05f; ///< seconds of travel added to the length of a particle that faces its velocity

    // These five take in the systems on the objects below.

    /// Starts from the beginning, unless it is already running.
    void Play();

    /// Living particles finish.
    void Stop();
    void Clear();

    /// Clears, and plays from the beginning.
    void Restart();

    /// Running, or with particles still alive.
    bool IsPlaying() const;

    /// Adds particles at once, whatever the emission switch.
    void Emit(int count);
    int ParticleCount() const;

    void OnEnterWorld() override;
    void LateFrameTick() override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;
    static void Register(ClassTable<ParticleSystem>& table);

private:
    /// All that a particle is given at birth. Its flight follows from that by formula, so nothing is done for it
    /// in a frame that is not drawn.
    struct Particle {
        Vector3 Origin, Velocity, Acceleration;
        double Birth = 0; ///< on the system's clock
        float Life = 0, Size = 0, Rotation = 0, Spin = 0;
        Color Tint;

        Vector3 PositionAt(float age, float drag) const;
        Vector3 VelocityAt(float age, float drag) const;
    };

    /// A place and a direction in the emitter's space.
    struct Launch {
        Vector3 Position, Direction;
    };

    void Begin();
    bool HasLivingParticles() const { return Time < LastDeath; }
    Vector3 MeasureTravel();
    void RunCycle(float seconds, Vector3 travel);
    void EmitAlong(Vector3 travel, float seconds);
    void EmitOne(Vector3 behind, float age, Vector3 emitterVelocity);
    Launch PickLaunch();
    float Pick(FloatRange range) { return Dice.Range(range.Low, range.High); }
    bool MakeRoom();
    Vector3 PlaceAt(const Particle& particle, float age) const;
    float SizeAt(const Particle& particle, float age) const;
    Color ColorAt(const Particle& particle, float age) const;

    std::vector<Particle> Particles; ///< the dead stay until their room is needed
    RandomGenerator Dice;
    double Time = 0; ///< seconds
    double LastDeath = 0;
    float CycleTime = 0; ///< seconds; negative during the delay
    float Owed = 0;      ///< the part of a particle that the rates have earned
    std::optional<Vector3> LastPosition;
    bool IsCycling = false;
    bool IsFresh = false; ///< has not ticked since it was started
    bool BurstIsDue = false;
    bool HasPlayed = false;
};

} // namespace engine
