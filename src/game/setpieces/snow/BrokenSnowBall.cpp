/*
 * Keeps a snowball rolling, scales it up on snow and replaces it with pieces when it bursts. The
 * physics tick pushes it along its current motion, and contacts either grow it or burst it. Hits,
 * explosions and collisions with another ball all end in OnHit, where `Destroyed` lets only the
 * first one spawn pieces.
 */
#include "game/setpieces/snow/BrokenSnowBall.h"

#include "engine/Physics.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/core/helpers/ExtensionMethods.h"

namespace game {
namespace {

constexpr float LoudestSpeed = 10; ///< units per second, at which the rolling sound is at its loudest
constexpr float LoudestVolume = 0.5f;
constexpr float Push = 10;               ///< the steady force along its motion
constexpr float GrowthPerStep = 0.0025f; ///< of scale, per unit of speed and of `Rate`

} // namespace

ENGINE_REGISTER(BrokenSnowBall);

void BrokenSnowBall::Register(ClassTable<BrokenSnowBall>& table) {
    table.Field("Rate", &BrokenSnowBall::Rate);
    table.Field("BrokenPrefab", &BrokenSnowBall::BrokenPrefab);
    table.Field("Audio", &BrokenSnowBall::Audio);
    table.ReadOnly("Destroyed", &BrokenSnowBall::Destroyed);
    table.Method("OnHit", &BrokenSnowBall::OnHit);
    table.Method("OnExplosion", &BrokenSnowBall::OnHit);
}

void BrokenSnowBall::OnStarted() { RigidBody = GetComponent<engine::RigidBody>(); }

void BrokenSnowBall::FrameTick() {
    // At 5 units per second the volume is 0.25, half of the loudest.
    if (Audio && RigidBody) Audio->Volume = Lerp(0.0f, LoudestVolume, Length(RigidBody->Velocity()) / LoudestSpeed);
}

void BrokenSnowBall::PhysicsTick() {
    if (!RigidBody) return;
    const Vector3 heading = Normalized(RigidBody->Velocity());
    // A ball at rest has no heading and gets no push, so something else must set it moving.
    if (heading != Vector3::Zero) RigidBody->AddForce(heading * Push);
}

void BrokenSnowBall::OnContactEnter(const Contact& contact) {
    const auto other = contact.OtherObject().GetComponent<BrokenSnowBall>();
    if (!other || !RigidBody) return;
    // Both balls receive the same hit, carrying this ball's velocity. If the other one reports the
    // contact too, `Destroyed` makes the repeat harmless.
    const HitInfo hit{Object(), RigidBody->Velocity(), 1};
    OnHit(hit);
    contact.OtherObject().Send("OnHit", hit);
}

void BrokenSnowBall::OnContactStay(const Contact& contact) {
    if (!RigidBody || Rate <= 0 || contact.OtherObject().Tag() != "Snow") return;
    const float speed = Length(RigidBody->Velocity());
    const Vector3 scale = Object().LocalScale();
    // The limit is tested before growing, so the last step may pass it slightly: at speed 8 and
    // `Rate` 1 a step adds 0.02, taking 3.24 to 3.26.
    if (speed <= 0 || scale.x >= LargestSize) return;
    Object().SetLocalScale(scale + Vector3::One * (speed * Rate * GrowthPerStep));
}

void BrokenSnowBall::OnHit(const HitInfo& hit) {
    if (Destroyed) return;
    Destroyed = true;
    const auto pieces = Instantiate(BrokenPrefab, Position(), Rotation());
    if (pieces) {
        ExtensionMethods::SetBrokenColFix(Object(), *pieces);
        // Pieces match the size the ball has grown to: an x scale of 2 gives them 1.13.
        pieces->SetLocalScale(Vector3::One * (PieceScale * Object().LocalScale().x));
        pieces->Send("OnCreate", hit);
    }
    Destroy(Object());
}

} // namespace game
