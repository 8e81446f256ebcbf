/*
 * Steers a rocket through free flight, being held, being thrown and being dropped. `PhysicsTick`
 * picks the case from the flags that the psychokinesis handlers set: free flight moves the body by
 * hand, a throw leaves it to the velocity given then, and a drop leaves it to gravity. Whatever it
 * touches in any of these goes through `Touch`, which bursts it and passes the hit on.
 */
#include "game/enemies/shots/Missile.h"

#include "engine/Physics.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float Life = 5;         ///< seconds of flight
constexpr float HoldTurnRate = 5; ///< per second

} // namespace

ENGINE_REGISTER(Missile);

void Missile::Register(ClassTable<Missile>& table) {
    table.Base<Ordnance>();
    table.Field("speed", &Missile::speed);
    table.Field("turnSpeed", &Missile::turnSpeed);
    table.Field("homing", &Missile::homing);
    table.Field("missileExplosion", &Missile::missileExplosion);
    table.Field("ExhaustFX", &Missile::ExhaustFX);
    table.Field("Owner", &Missile::Owner);
    table.Method("OnDeflect", &Missile::OnDeflect);
}

void Missile::PhysicsTick() {
    // Comes before the test of `Exploded`, so that a rocket without a target bursts and does
    // nothing more in the same step.
    if (!Player) Explode();
    if (Exploded) return;

    if (IsPsychokinesis) {
        // The hold point may be read only after `FollowHolder` returns true: on false it has been
        // cleared.
        if (FollowHolder()) SetRotation(Lerp(Rotation(), PlayerPos->Rotation(), StepLength * HoldTurnRate));
    } else if (!PsychoReleased) {
        if (!PsychoThrown) Fly();
        Direction = Forward();
        // The age restarts at a throw, so a thrown rocket gets a full 5 seconds again. A dropped
        // one does not come here, and falls until it touches something or loses its target.
        if (Age() > Life) Explode();
    }
    if (PsychoThrown) StrikeNearbyEnemies(Direction * StrikeSpeed);
}

void Missile::Fly() {
    if (homing) {
        const Vector3 goal = Player->Position() + Player->Up() * PlayerBase::StandingHeight;
        // Turns by a share of what is left: with a step of 0.02 seconds, 2.5 gives 5% per step, so
        // a quick player can slip past.
        Object().SetForward(Lerp(Forward(), Normalized(goal - Position()), StepLength * turnSpeed));
    }
    RigidBody->MovePosition(Position() + Forward() * speed);
}

void Missile::FrameTick() {
    Ordnance::FrameTick();
    // Nothing here switches homing back on, so the rocket flies straight from then on.
    if (!Owner) homing = false;
}

void Missile::OnContactEnter(const Contact& contact) { Touch(contact.OtherObject()); }

void Missile::OnVolumeEnter(Collider& other) { Touch(other.Object()); }

void Missile::Touch(SceneObject& other) {
    Explode();
    Strike(other, Direction, Direction * StrikeSpeed);
}

void Missile::SpawnBurst() { SpawnEffect(missileExplosion, Position()); }

void Missile::OnPsychokinesis(Ref<SceneObject> holdPoint) {
    Ordnance::OnPsychokinesis(holdPoint);
    ExhaustFX.Emit(false);
}

void Missile::OnPsychoThrow(Vector3 velocity) {
    Ordnance::OnPsychoThrow(velocity);
    ExhaustFX.Emit(true);
    Object().SetForward(velocity);
    RigidBody->SetVelocity(velocity);
}

void Missile::OnReleasePsycho() {
    Ordnance::OnReleasePsycho();
    // `FollowHolder` gets here too when the holder is lost, so that case also ends in a plain
    // fall.
    PsychoReleased = true;
    RigidBody->SetUseGravity(true);
}

void Missile::OnDeflect(Ref<SceneObject> deflector) {
    if (!IsEnabled() || !deflector) return;
    // Otherwise the next steps would bend it back toward the player.
    homing = false;
    Object().SetForward(Position() - deflector->Position());
}

} // namespace game
