/*
 * Moves a loose forearm through its fuse, its strike and its handling by psychokinesis. Each
 * physics step either follows the holder or checks arming and fuse, and a contact or a missing
 * `Player` bursts it as well.
 */
#include "game/enemies/robots/Forearm.h"

#include "engine/Physics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/effects/SpawnEffect.h"

namespace game {
namespace {

constexpr float ArmingTime = 0.1f;    ///< seconds before it can strike anything
constexpr float DeflectBoost = 1.5f; ///< times its speed

} // namespace

ENGINE_REGISTER(Forearm);

void Forearm::Register(ClassTable<Forearm>& table) {
    table.Base<Ordnance>();
    table.Field("Timer", &Forearm::Timer);
    table.Field("Collider", &Forearm::Collider);
    table.Field("Explosion", &Forearm::Explosion);
    table.ReadOnly("Exploded", &Forearm::Exploded);
    table.ReadOnly("IsPsychokinesis", &Forearm::IsPsychokinesis);
    table.ReadOnly("PsychoThrown", &Forearm::PsychoThrown);
    table.Method("OnDeflect", &Forearm::OnDeflect);
}

void Forearm::PhysicsTick() {
    if (Exploded) return;
    // While it is held, neither arming nor fuse is checked, so it cannot run out in the holder's
    // grip.
    if (IsPsychokinesis) {
        FollowHolder();
    } else {
        if (Age() > ArmingTime && Collider) Collider->SetEnabled(true);
        if (Age() > Timer) Explode();
    }
    if (PsychoThrown) StrikeNearbyEnemies(RigidBody->Velocity());
    if (!Player) Explode();
}

void Forearm::OnContactEnter(const Contact& contact) {
    // Contacts without a rigid body, such as plain static scenery, do not set it off.
    if (!IsEnabled() || !contact.Other.AttachedBody()) return;
    Strike(contact.OtherObject(), Normalized(RigidBody->Velocity()), RigidBody->Velocity());
    Explode();
}

void Forearm::OnPsychokinesis(Ref<SceneObject> holdPoint) {
    // It leaves its mount first, so that the arm no longer carries it along.
    Object().SetParent(nullptr);
    Ordnance::OnPsychokinesis(holdPoint);
}

void Forearm::OnPsychoThrow(Vector3 velocity) {
    Ordnance::OnPsychoThrow(velocity);
    RigidBody->SetUseGravity(true);
    RigidBody->AddForce(velocity, ForceMode::VelocityChange);
}

void Forearm::OnDeflect(Ref<SceneObject> deflector) {
    if (!IsEnabled() || !deflector) return;
    const Vector3 away = Normalized(Position() - deflector->Position());
    // The push has to exceed its speed to turn it round: coming head-on at 10, it gets 15 the
    // other way and flies back at 5.
    RigidBody->AddForce(away * Length(RigidBody->Velocity()) * DeflectBoost, ForceMode::VelocityChange);
}

void Forearm::SpawnBurst() { SpawnEffect(Explosion, Position()); }

} // namespace game
