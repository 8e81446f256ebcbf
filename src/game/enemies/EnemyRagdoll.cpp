/*
 * Decides when a wreck bursts and carries the burst out. OnStarted draws the latest moment,
 * gathers the bodies and mounts a HomingSmashChain on a chain target. PhysicsTick spins the bodies
 * up and waits for that moment, while a contact may call Explode sooner. Explode runs its course
 * once, then leaves loose pieces or destroys the wreck.
 */
#include "game/enemies/EnemyRagdoll.h"

#include "engine/Physics.h"
#include "engine/physics/Joint.h"
#include "engine/scene/CountField.h"
#include "game/core/helpers/Helper.h"
#include "game/effects/SpawnEffect.h"
#include "game/enemies/HomingSmashChain.h"
#include "game/player/attacks/Strikes.h"

namespace game {
namespace {

constexpr int NukeLevel = 2;
constexpr float PieceDrag = 0.1f;
constexpr float PieceLife = 10; ///< seconds

} // namespace

ENGINE_REGISTER(EnemyRagdoll);

void EnemyRagdoll::Register(ClassTable<EnemyRagdoll>& table) {
    table.Field("ExplosionDelay", &EnemyRagdoll::ExplosionDelay);
    table.Field("Duration", &EnemyRagdoll::Duration);
    table.Field("AngularMultplier", &EnemyRagdoll::AngularMultplier);
    table.Field("MaxAngularSpeed", &EnemyRagdoll::MaxAngularSpeed);
    table.Field("Center", &EnemyRagdoll::Center);
    table.Field("ExplosionForce", &EnemyRagdoll::ExplosionForce);
    table.Field("ExplosionForceRadius", &EnemyRagdoll::ExplosionForceRadius);
    table.Field("SmashChain", &EnemyRagdoll::SmashChain);
    CountField(table, "BonusCount", &EnemyRagdoll::BonusCount, 100);
    table.Field("BonusObject", &EnemyRagdoll::BonusObject);
    table.Field("ExplosionFX", &EnemyRagdoll::ExplosionFX);
    table.Field("Detach", &EnemyRagdoll::Detach);
    table.Field("ExplodeOnCollision", &EnemyRagdoll::ExplodeOnCollision);
    table.Field("Radius", &EnemyRagdoll::Radius);
    table.Field("LayerMask", &EnemyRagdoll::LayerMask);
    table.ReadOnly("Exploded", &EnemyRagdoll::Exploded);
}

void EnemyRagdoll::OnStarted() {
    ExplodeTime = Now() + Helper::RandomWithin(Duration);
    RigidBodies = Object().GetComponentsInChildren<RigidBody>();
    // SpinUp can overshoot: a spin of 14 times the default 5 asks for 70, which this cap holds to
    // the default 15.
    for (const Ref<RigidBody>& body : RigidBodies) body->MaxAngularVelocity = MaxAngularSpeed;

    if (!IsChainTarget) return;
    Chain = Instantiate(SmashChain, Center->Position(), Center->Rotation(), Center)->GetComponent<HomingSmashChain>();
    Chain->Player = Player;
    Chain->IsNuke = ChainLevel >= NukeLevel;
}

void EnemyRagdoll::PhysicsTick() {
    if (ExplodeOnCollision) {
        RagdollTime += StepLength;
        SpinUp();
    }
    if (Now() >= ExplodeTime) Explode();
}

void EnemyRagdoll::SpinUp() const {
    for (const Ref<RigidBody>& body : RigidBodies) {
        const Vector3 spin = body->AngularVelocity();
        // The factor only strengthens a spin that is already there; a body at rest stays at rest,
        // since zero times the factor is zero.
        if (Length(spin) < MaxAngularSpeed) body->SetAngularVelocity(spin * AngularMultplier);
    }
}

void EnemyRagdoll::OnContactStay(const Contact& contact) {
    if (Exploded || !ExplodeOnCollision) return;
    const SceneObject& other = contact.Other.Object();
    if (other.Tag() == "Ragdoll" || other.GetLayer() == Layer("PlayerPushColl")) return;
    // Each contact draws a new threshold. With a delay of 0.5 to 1, a wreck aged 0.7 may survive
    // one step of touching and burst in the next, and past 1 it bursts at the next contact that
    // counts.
    if (RagdollTime > Helper::RandomWithin(ExplosionDelay)) Explode();
}

void EnemyRagdoll::Explode() {
    // The timer calls this for each kind of wreck, so one that neither bursts on contact nor
    // carries a smash is turned away here.
    if (Exploded || (!ExplodeOnCollision && !IsChainTarget)) return;
    Exploded = true;
    SetEnabled(false);

    OnBreak();
    for (int count = 0; count < BonusCount; ++count) SpawnEffect(BonusObject, Center->Position(), Random().Rotation());
    SpawnEffect(ExplosionFX, Center->Position(), Rotation());
    // With Detach the root outlives the burst, so the smash has to be ended by hand instead of
    // going down with the wreck.
    if (Chain) Chain->Detonate();
    if (Detach) DoDetach();
    else Destroy(Object());
}

void EnemyRagdoll::OnBreak() const {
    const HitInfo hit{Player, GetComponent<RigidBody>()->Velocity(), 0};
    SendToEach(OverlapSphere(Center->Position(), Radius, LayerMask), "OnHit", hit);
}

void EnemyRagdoll::DoDetach() {
    // The joints must be gone before the push below, or they would still tie the pieces together.
    for (const auto& joint : Object().GetComponentsInChildren<Joint>(Search::All)) DestroyImmediately(joint);
    const Vector3 centre = Center->Position();
    for (const Ref<RigidBody>& body : RigidBodies) {
        body->SetUseGravity(true);
        body->Drag = PieceDrag;
        Destroy(body->Object(), PieceLife);
        // The root is only left to fall. The other bodies move up to its parent, so that they no
        // longer follow the root and each lives out its own PieceLife.
        if (&body->Object() == &Object()) continue;
        body->Object().SetParent(Object().Parent());
        body->AddExplosionForce(ExplosionForce, centre, ExplosionForceRadius, 0, ForceMode::VelocityChange);
    }
}

} // namespace game
