/*
 * Runs the thrown ring bomb and the decoy rings it bursts into. The bomb homes on ClosestTarget if
 * it has one, and the first touch that PassesThrough does not excuse makes it scatter the rings,
 * send a hit and destroy itself. The rings slow down and wait for an enemy to touch them or for
 * their time to run out. Player is handed from bomb to ring, so that the hits of both carry the
 * thrower.
 */
#include "game/characters/companion/shots/RingBombs.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/followers/AmigoSwitch.h"
#include "game/effects/SpawnEffect.h"
#include "game/enemies/EnemyBase.h"
#include "game/player/attacks/HitInfo.h"

namespace game {
namespace {

// Seconds.
constexpr float BombLife = 5;
constexpr float RingLife = 10;
constexpr float RingGrace = 0.5f;  ///< before a ring may hit
constexpr float VanishLength = 1.2f;

constexpr float BurstPush = 0.25f; ///< of the bomb's velocity, given to what it hits

// The scatter: units from the burst, and units per second.
constexpr float RingOut = 0.5f, RingUp = 0.25f;

} // namespace

ENGINE_REGISTER(DummyRingBomb);
ENGINE_REGISTER(DummyRing);

void DummyRingBomb::Register(ClassTable<DummyRingBomb>& table) {
    table.Base<ObjectBase>();
    table.Field("Collider", &DummyRingBomb::Collider);
    table.Field("DummyRingPrefab", &DummyRingBomb::DummyRingPrefab);
    table.Field("ParticlePrefab", &DummyRingBomb::ParticlePrefab);
    table.Field("Player", &DummyRingBomb::Player);
    table.Field("ClosestTarget", &DummyRingBomb::ClosestTarget);
    table.ReadOnly("Destroyed", &DummyRingBomb::Destroyed);
    table.Method("DropDummyRing", &DummyRingBomb::DropDummyRing);
}

// A bomb that touches nothing is destroyed after 5 s without scattering rings.
void DummyRingBomb::OnStarted() {
    if (Collider) Collider->SetEnabled(true);
    Destroy(Object(), BombLife);
}

void DummyRingBomb::FrameTick() {
    const auto body = GetComponent<RigidBody>();
    if (ClosestTarget && body) {
        const Vector3 toTarget = ClosestTarget->Position() - Position();
        // A zero vector gives no direction to look in.
        if (toTarget != Vector3::Zero) {
            SetRotation(LookRotation(toTarget));
            // Only the direction changes: a velocity of (3, 0, 4) keeps its speed of 5. It is set
            // before the levelling below, which would take the climb or dive out of Forward().
            body->SetVelocity(Forward() * Length(body->Velocity()));
        }
    }
    // It keeps only its heading, so that the rings scatter level.
    Quaternion heading = Rotation();
    heading.x = 0;
    heading.z = 0;
    SetRotation(heading);
}

bool DummyRingBomb::PassesThrough(const engine::Collider& other) {
    const SceneObject& object = other.Object();
    if (object.Tag().IsAnyOf("Player", "Amigo")) return true;
    if (object.GetLayer() == Layer("PlayerPushColl") || object.GetLayer() == Layer("BrokenObj")) return true;
    return object.GetComponentInParent<AmigoSwitch>() || object.GetComponentInParent<DummyRing>();
}

void DummyRingBomb::OnVolumeEnter(engine::Collider& other) {
    if (Destroyed || PassesThrough(other)) return;
    // Set first, so that a second collider touched in the same step cannot burst it again before
    // Destroy takes effect.
    Destroyed = true;
    DropDummyRing();
    SpawnEffect(ParticlePrefab, Position());
    const auto body = GetComponent<RigidBody>();
    const Vector3 force = body ? body->Velocity() * BurstPush : Vector3::Zero;
    other.Object().Send("OnHit", HitInfo{Player, force, 1});
    Destroy(Object());
}

void DummyRingBomb::DropDummyRing() {
    float angle = Random().Range(0.0f, 360.0f);
    for (int ring = 0; ring < RingCount; ++ring) {
        // The start is random but the steps are equal, so the pattern keeps its shape and just
        // turns from burst to burst.
        angle += RingSpacing;
        const Vector3 out = AngleAxis(angle, Vector3::Up) * Vector3::Forward;
        const Ref<SceneObject> made =
            DummyRingPrefab ? Instantiate(DummyRingPrefab, Position() + out * RingOut + Up() * RingUp, {}) : nullptr;
        const auto decoy = made ? made->GetComponent<DummyRing>() : nullptr;
        if (!decoy) continue;
        decoy->Player = Player;
        // One by one, since the order in which the operands of a sum are worked out differs between compilers.
        const float speed = Random().Range(0.0f, RingSpeedMax);
        const float lift = Random().Range(RingLiftMin, RingLiftMax);
        decoy->SetVelocity(out * speed + Vector3::Up * lift);
    }
}

void DummyRing::Register(ClassTable<DummyRing>& table) {
    table.Base<ObjectBase>();
    table.Field("_Rigidbody", &DummyRing::_Rigidbody);
    table.Field("Mesh", &DummyRing::Mesh);
    table.Field("ParticleFX", &DummyRing::ParticleFX);
    table.Field("Player", &DummyRing::Player);
    table.ReadOnly("Destroyed", &DummyRing::Destroyed);
    table.ReadOnly("Timer", &DummyRing::Timer);
    table.Method("DestroyRing", &DummyRing::DestroyRing);
    table.Method("SetVelocity", &DummyRing::SetVelocity);
}

void DummyRing::OnStarted() {
    Timer = Now();
    Invoke("DestroyRing", RingLife);
}

void DummyRing::PhysicsTick() {
    if (Destroyed || !_Rigidbody) return;
    const Vector3 velocity = _Rigidbody->Velocity();
    // Level speed loses a share of StepLength at each step: with steps of 0.02 s that is 2%, which
    // leaves about 36% after a second. The vertical speed is left alone, so the ring still falls
    // freely.
    _Rigidbody->SetVelocity({Lerp(velocity.x, 0.0f, StepLength), velocity.y, Lerp(velocity.z, 0.0f, StepLength)});
}

void DummyRing::OnVolumeEnter(engine::Collider& other) {
    if (Destroyed || Since(Timer) < RingGrace || !other.Object().GetComponentInParent<EnemyBase>()) return;
    other.Object().Send("OnHit", HitInfo{Player, Vector3::Zero, 1});
    DestroyRing();
}

// Reached by a hit or by the timer, whichever is first; the exchange lets just one through. The
// body is frozen and the mesh hidden, but the object stays 1.2 s more, so that the particles,
// their rotation reset, have time to play.
void DummyRing::DestroyRing() {
    if (std::exchange(Destroyed, true)) return;
    CancelInvoke("DestroyRing");
    if (_Rigidbody) _Rigidbody->SetKinematic(true);
    if (Mesh) Mesh->SetActive(false);
    if (ParticleFX) {
        ParticleFX->SetRotation({});
        ParticleFX->SetActive(true);
    }
    Destroy(Object(), VanishLength);
}

void DummyRing::SetVelocity(Vector3 Velocity) {
    if (_Rigidbody) _Rigidbody->SetVelocity(Velocity);
}

} // namespace game
