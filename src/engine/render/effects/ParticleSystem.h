#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/FloatCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/render/effects/EffectLook.h"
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
class ParticleSystem : public Component {
public:
    ENGINE_NESTED_ENUM(EmitterShape, Sphere, Hemisphere, Cone, Circle, Box)
    ENGINE_NESTED_ENUM(ParticleSpace, World, Local)
    ENGINE_NESTED_ENUM(ParticleFacing, Camera, Velocity, Flat)

    /// The emission switch. While it is off the system plays on, and its living particles finish.
    bool Emitting = true;
    bool PlayOnStart = true; ///< whenever its object becomes active
    bool Loop = true;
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

    Color StartColor;
    std::optional<Color> StartColor2; ///< each particle takes a random blend of the two
    Gradient ColorOverLife;           ///< without keys, particles fade out
    FloatCurve SizeOverLife;          ///< without keys, 1
    EffectSprite Sprite = EffectSprite::Dot;
    EffectBlend Blend = EffectBlend::Additive;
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
    void OnLeaveWorld() override;
    static void Register(ClassTable<ParticleSystem>& table);
};

} // namespace engine
