#pragma once

#include "game/objects/events/EventStation.h"

namespace engine {
class Animator;
class Light;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace game {

class BezierCurve;
struct HitInfo;

/// A glow that a lit torch sends along a track to show the way. A sequence torch's guide waits at the end of its
/// track until the torch calls it back; a single torch's guide fades out there by itself.
class FlameGuide : public Component {
public:
    ENGINE_NESTED_ENUM(Type, Single, Sequence)
    static constexpr float FadeSeconds = 1;

    Type GuideType = Type::Single;
    List<Ref<ParticleSystem>> FXs;
    float Speed = 0;    ///< units per second
    std::string Spline; ///< the object that holds its track
    Ref<BezierCurve> Curve;
    bool Finished = false;
    float Progress = 0; ///< along the track, 0 to 1

    /// Stops its glow and removes it a second later.
    void KillGuide();

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<FlameGuide>& table);
};

/// Counts the sequence torches that burn; each time five burn at once it raises "door_open02".
class FlameSingleSwitch : public EventStation {
public:
    int count_flame_switch_all = 5;
    int count_flame_switch_current = 0;

    /// A torch lit (on) or gone out.
    void OnOff(bool on);

    void OnStarted() override;
    static void Register(ClassTable<FlameSingleSwitch>& table);
};

/// A torch of the puzzle, lit by an attack or by gliding through it, that burns for a while. A counting torch
/// reports to the counter while it burns; the event of the five makes it fade away.
class FlameSequence : public ObjectBase {
public:
    static constexpr float FadeSeconds = 1;

    float PrepareTime = 0; ///< seconds a lit torch burns
    std::string Event;     ///< empty: it does not count
    std::string GuidePath;
    float GuideSpeed = 0;
    Ref<engine::Animator> Animator;
    Asset<Template> ActivateFX;
    Ref<engine::Light> Light;
    Ref<SceneObject> HomingTarget;
    Ref<engine::Renderer> Renderer;
    List<Ref<ParticleSystem>> FX;       ///< while lit
    List<Ref<ParticleSystem>> BeaconFX; ///< while unlit
    Asset<Template> GuideObj;
    Ref<FlameSingleSwitch> Constructor;
    Ref<FlameGuide> Guide;
    bool TurnedOn = false;
    bool Vanish = false;
    float StartTime = 0;
    float PingPongInt = 0;

    void Activate();
    void OnHit(const HitInfo& hit);
    void OnEventSignal();

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<FlameSequence>& table);

private:
    void ManageSequence(bool on);
    Routine FadeAway();
};

/// A torch that, once lit, burns for `ShineTime`, bursts, and grows back 20 seconds later.
class FlameSingle : public Component {
public:
    static constexpr float RegrowSeconds = 20;
    static constexpr float SpinPerSecond = 10; ///< degrees added to each pitch

    float ShineTime = 0;
    float Light_R = 1, Light_G = 1, Light_B = 1, Light_Range = 5;
    std::string GuidePath;
    float GuideSpeed = 0;
    Ref<SceneObject> ActivateObj;
    List<Ref<Collider>> Colliders;
    Ref<engine::Renderer> Renderer;
    Ref<SceneObject> HomingTarget;
    Ref<engine::Light> Light;
    Ref<SceneObject> Pivot;
    Asset<Template> BreakObj, ActivateFX, DestroyFX, RespawnFX, GuideObj;
    List<Ref<ParticleSystem>> FX;
    float PitchX = 0, PitchY = 0, PitchZ = 0;
    bool Activated = false;
    bool Destroyed = false;
    float StartTime = 0;
    float PingPongInt = 0;

    void Activate();
    void Break();
    void OnHit(const HitInfo& hit);

    void OnStarted() override;
    void FrameTick() override;
    void LateFrameTick() override;
    static void Register(ClassTable<FlameSingle>& table);

private:
    void Show(bool shown);
};

} // namespace game
