#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class Collider;
class RigidBody;
} // namespace engine

namespace game {

/// Pemmo's ring bomb. It waits disabled on its template, and in the hand, until the thrower enables it; from then
/// it steers onto its target, if it has one, and bursts on the first solid thing it touches, hitting that and
/// scattering decoy rings. One that touches nothing is gone after five seconds.
class DummyRingBomb : public ObjectBase {
public:
    static constexpr int RingCount = 10;
    static constexpr float RingSpacing = 36;  ///< degrees round the burst
    static constexpr float RingSpeedMax = 12; ///< outward, in units a second
    static constexpr float RingLiftMin = 4, RingLiftMax = 8;

    // ---- Set on the template
    Ref<engine::Collider> Collider; ///< off while in the hand
    Asset<Template> DummyRingPrefab;
    Asset<Template> ParticlePrefab; ///< the burst

    // ---- Set by the thrower
    Ref<SceneObject> Player;
    Ref<SceneObject> ClosestTarget;

    bool Destroyed = false; ///< it has burst

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeEnter(engine::Collider& other) override;
    void DropDummyRing();
    static void Register(ClassTable<DummyRingBomb>& table);

private:
    /// What the bomb flies through: its thrower and its kin, companions, rings and debris.
    static bool PassesThrough(const engine::Collider& other);
};

/// A decoy ring from a burst. After a moment's grace it hits the first enemy it touches, once, and vanishes; it
/// vanishes anyway after ten seconds.
class DummyRing : public ObjectBase {
public:
    Ref<engine::RigidBody> _Rigidbody;
    Ref<SceneObject> Mesh;
    Ref<SceneObject> ParticleFX; ///< shown as it vanishes
    Ref<SceneObject> Player;     ///< the thrower

    bool Destroyed = false; ///< it has vanished
    float Timer = 0;        ///< when it came into play

    void OnStarted() override;
    void PhysicsTick() override;
    void OnVolumeEnter(engine::Collider& other) override;
    void DestroyRing();
    void SetVelocity(Vector3 Velocity);
    static void Register(ClassTable<DummyRing>& table);
};

} // namespace game
