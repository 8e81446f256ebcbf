/*
 * Adds hovering and a chase to the shared gunner. In `Chase`, `OnStarted` looks up the path and
 * starts the clock, `Appear` takes the player as target, and `PhysicsTick` then flies it while the
 * attack states of `Gunner` run beside the flight. Outside a chase the overrides hand over to the
 * base or do nothing of their own.
 */
#include "game/enemies/gunners/eGunnerFly.h"

#include "engine/physics/RigidBody.h"
#include "game/core/curves/BezierCurve.h"
#include "game/effects/SpawnEffect.h"

namespace game {
namespace {

// Must outlive every flier, as `Gunner` refers to it. `Keep` as the fire animation makes the last
// rocket recoil like the others.
const GunnerTraits Flier{.Common = {.Hovers = true,
                                    .RestState = "Fly",
                                    .Animations = {.Rest = 0, .Search = 0, .Seek = 0, .KnockBack = 0},
                                    .CarriesChain = false},
                         .VulcanAnimation = 1,
                         .AimAnimation = 2,
                         .FireAnimation = EnemyAnimations::Keep,
                         .BarrageAnimation = 3,
                         .RocketTurnSpeed = 2,
                         .FiresLevel = false};

// In a chase. Turns are degrees per step.
constexpr float ChaseTurnSpeed = 4;
constexpr float BurstTurnSpeed = 2;

} // namespace

ENGINE_REGISTER(eGunnerFly);

void eGunnerFly::Register(ClassTable<eGunnerFly>& table) {
    table.Base<Gunner>();
    table.Field("RobotMode", &eGunnerFly::RobotMode);
    table.ReadOnly("CatchedPlayer", &eGunnerFly::CatchedPlayer);
    table.ReadOnly("FlySpeed", &eGunnerFly::FlySpeed);
    // The name `OnHitDestroy` leads to the ordinary hit handler, so a call by that name is treated
    // like any hit.
    table.Method("OnHitDestroy", &eGunnerFly::OnHit);
}

eGunnerFly::eGunnerFly() : Gunner(Flier) {}

void eGunnerFly::OnStarted() {
    if (Chases()) {
        _Rigidbody->SetKinematic(false); // so that it can crash into scenery
        PathSpline = FindPath(ActionPath);
        StartTime = Now();
    }
    Gunner::OnStarted();
}

void eGunnerFly::Appear() {
    if (!Chases()) return Gunner::Appear();
    Target = FindWithTag("Player");
    BeginStandingBy();
}

void eGunnerFly::StateStand() {
    if (!Chases()) return Gunner::StateStand();
    EnemyState = Traits.RestState;
    // It waits until it is ahead of the player, unless it has no path and so cannot fly.
    if ((CatchedPlayer || !PathSpline) && SeesPlayer()) OnSighting();
}

void eGunnerFly::PhysicsTick() {
    Gunner::PhysicsTick();
    // Psychokinesis takes over the body, so the path lets go of it while it is held or thrown.
    if (Chases() && PathSpline && Target && !IsPsychokinesis && !PsychoThrown) FlyAhead();
}

void eGunnerFly::FlyAhead() {
    if (!FlyAheadOfTarget(StartTime, FlySpeed, CatchedPlayer)) return;

    SpawnEffect(TeleportEffectPrefab, Position(), StartRotation);
    Remove();
}

void eGunnerFly::OnContactEnter(const Contact& contact) {
    Gunner::OnContactEnter(contact);
    // In a chase each contact counts as a hit on itself, with the flight velocity as its force.
    if (Chases()) HitSelf(Forward() * FlySpeed);
}

float eGunnerFly::SeekTurnSpeed() const { return Chases() ? ChaseTurnSpeed : Traits.TurnSpeed; }

Gunner::Weapon eGunnerFly::WeaponOfMode() const {
    switch (RobotMode) {
    case Mode::Homing: return Weapon::None;
    // This holds for all kinds but `eBuster`, which `ToAttackState` sends into its barrage.
    case Mode::Chase:
    case Mode::Fix_Vulcan: return Weapon::Vulcan;
    case Mode::Fix_Rocket:
    case Mode::Fix_Missile:
    case Mode::Fix_Laser: return Weapon::Secondary;
    default: return Weapon::ByRange;
    }
}

void eGunnerFly::SteerVulcan() {
    if (!Chases()) return;
    TrackPlayer();
    TurnToTarget(BurstTurnSpeed);
    // After the sixth shot the model swings back to its neutral pose by at most 4 degrees per
    // step: from 90 degrees off, that takes 23 steps.
    if (!Aim) Mesh->SetLocalRotation(RotateTowards(Mesh->LocalRotation(), Quaternion::Identity, ChaseTurnSpeed));
}

} // namespace game
