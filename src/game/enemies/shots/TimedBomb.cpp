/*
 * Burns a fuse in physics steps and bursts when it runs out, on a contact that the two flags
 * allow, or when the target is gone. While held by psychokinesis it follows the holder and the
 * fuse is not tested. `AutoDestroy` takes the same path through `Explode`, then strips the harm
 * from the effect that `SpawnBurst` has kept in `Burst`.
 */
#include "game/enemies/shots/TimedBomb.h"

#include "engine/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/SpawnEffect.h"
#include "game/objects/hazards/HurtPlayer.h"

namespace game {
namespace {

constexpr float ArmingTime = 0.1f; ///< seconds
constexpr float DeflectSpeed = 20; ///< units per second

} // namespace

ENGINE_REGISTER(TimedBomb);

void TimedBomb::Register(ClassTable<TimedBomb>& table) {
    table.Base<Ordnance>();
    table.Field("ExplodeTime", &TimedBomb::ExplodeTime);
    table.Field("ExplodeOnCollision", &TimedBomb::ExplodeOnCollision);
    table.Field("ExplodeOnContact", &TimedBomb::ExplodeOnContact);
    table.Field("Collider", &TimedBomb::Collider);
    table.Field("ExplosionPivot", &TimedBomb::ExplosionPivot);
    table.Field("Explosion", &TimedBomb::Explosion);
    table.Method("AutoDestroy", &TimedBomb::AutoDestroy);
    table.Method("OnDeflect", &TimedBomb::OnDeflect);
}

void TimedBomb::PhysicsTick() {
    if (Exploded) return;
    if (IsPsychokinesis) {
        FollowHolder();
    } else {
        if (Age() > ArmingTime) Collider->SetEnabled(true);
        if (Age() > ExplodeTime) Explode();
    }
    // The push is the bomb's present velocity, so it weakens as the throw slows down.
    if (PsychoThrown) StrikeNearbyEnemies(RigidBody->Velocity());
    if (!Player) Explode();
}

void TimedBomb::OnContactEnter(const Contact& contact) {
    // Contacts can arrive while the component is disabled in an enemy's hand, hence the test. With
    // `ExplodeOnCollision` alone, a wall without a rigid body is ignored, while a touched object
    // that has one sets it off.
    if (!ExplodeOnCollision || !IsEnabled() || (!ExplodeOnContact && !contact.Other.AttachedBody())) return;
    // Before `Explode`, which makes the body kinematic: the strike needs the velocity of the
    // impact.
    Strike(contact.OtherObject(), Normalized(RigidBody->Velocity()), RigidBody->Velocity());
    Explode();
}

void TimedBomb::SpawnBurst() {
    Burst = ExplosionPivot ? SpawnEffect(Explosion, ExplosionPivot->Position(), ExplosionPivot->Rotation())
                           : SpawnEffect(Explosion, Position());
    // The burst has taken the bomb's place, so the shell is hidden and the body stopped where it
    // is.
    if (const auto shell = Object().GetComponentInChildren<MeshRenderer>()) shell->SetEnabled(false);
    RigidBody->SetKinematic(true);
}

void TimedBomb::AutoDestroy() {
    if (Exploded) return;
    Explode();
    if (!Burst) return;
    // At once, so that neither the harm nor its volume is left for the next physics step. The rest
    // of the effect plays on.
    DestroyImmediately(Burst->GetComponentInChildren<HurtPlayer>());
    DestroyImmediately(Burst->GetComponentInChildren<engine::Collider>());
}

void TimedBomb::OnPsychoThrow(Vector3 velocity) {
    Ordnance::OnPsychoThrow(velocity);
    RigidBody->SetUseGravity(true);
    // Added to the speed it had while being carried, whatever its mass.
    RigidBody->AddForce(velocity, ForceMode::VelocityChange);
}

void TimedBomb::OnDeflect(Ref<SceneObject> deflector) {
    if (!IsEnabled() || !deflector) return;
    RigidBody->AddForce(Normalized(Position() - deflector->Position()) * DeflectSpeed, ForceMode::VelocityChange);
}

} // namespace game
