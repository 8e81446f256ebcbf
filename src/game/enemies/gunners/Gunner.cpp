/*
 * Carries out the attacks that the walking and the flying gunner share. `ToAttackState` asks the
 * subclass which weapon its mode calls for and enters one of four attack states. Each start method
 * raises the weapon and resets the shot count and the clock, `TakeShot` then paces the shots, and
 * `Recover` lowers the weapon and goes back to standing by. `AttackCount`, `FirstShotTime`,
 * `StateEnd` and `Aim` are shared by all four, so an attack has to begin with `RaiseWeapon`.
 */
#include "game/enemies/gunners/Gunner.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "game/enemies/shots/Missile.h"

namespace game {
namespace {

constexpr float VulcanRange = 10;
constexpr float VulcanWindUp = 0.567f;   ///< seconds
constexpr float VulcanInterval = 0.125f; ///< seconds
constexpr float VulcanSpread = 0.025f;   ///< on each axis of the unit direction
constexpr int VulcanShots = 6;

constexpr float LauncherWindUp = 0.6335f; ///< seconds
constexpr float RocketInterval = 0.3f;    ///< seconds
constexpr float VolleyInterval = 1;       ///< seconds
constexpr int Rockets = 3;
constexpr int Volleys = 3;
constexpr float MissileTurnSpeed = 3; ///< degrees per step

constexpr float FollowThrough = 1.3f; ///< seconds after a launcher's last shot
constexpr float Pause = 2;            ///< seconds with which every attack ends

// Degrees by which the upper arm points off the target. The bent elbow brings the weapon back onto it.
constexpr float VulcanArmDroop = 35;
constexpr float ArmSplay = 20;

} // namespace

ENGINE_REGISTER(Gunner);

void Gunner::Register(ClassTable<Gunner>& table) {
    table.Base<Enemy>();
    table.Field("EnemyType", &Gunner::EnemyType);
    table.Field("LeftMuzzle", &Gunner::LeftMuzzle);
    table.Field("RightMuzzle", &Gunner::RightMuzzle);
    table.Field("VulcanBulletPrefab", &Gunner::VulcanBulletPrefab);
    table.Field("MissilePrefab", &Gunner::MissilePrefab);
    table.Field("vulcanChargeSound", &Gunner::vulcanChargeSound);
    table.ReadOnly("Aim", &Gunner::Aim);
    table.ReadOnly("AttackCount", &Gunner::AttackCount);
    table.Method("StateShootVulcanStart", &Gunner::StateShootVulcanStart);
    table.Method("StateShootRocketStart", &Gunner::StateShootRocketStart);
    table.Method("StateShootMissileStart", &Gunner::StateShootMissileStart);
    table.Method("StateShootBarrageStart", &Gunner::StateShootBarrageStart);
}

int Gunner::EnemyMaxHealth() const {
    switch (EnemyType) {
    case Type::eLancer: return 1;
    case Type::eBuster: return 2;
    default: return 0;
    }
}

// `None` only keeps the aim on the player. An `eBuster` fires its barrage whatever other weapon
// the mode names. For the rest, `ByRange` means the vulcan below 10 units and the secondary weapon
// from 10 on.
void Gunner::ToAttackState() {
    const Weapon weapon = WeaponOfMode();
    if (weapon == Weapon::None) return TrackPlayer();

    PlaySound(vulcanChargeSound);
    const bool usesVulcan = weapon == Weapon::Vulcan || (weapon == Weapon::ByRange && GetDistance() < VulcanRange);
    if (EnemyType == Type::eBuster) Enter(STATE(*this, StateShootBarrage));
    else if (usesVulcan) Enter(STATE(*this, StateShootVulcan));
    else SecondaryAttack();
}

void Gunner::SecondaryAttack() {
    Enter(EnemyType == Type::eStinger ? STATE(*this, StateShootMissile) : STATE(*this, StateShootRocket));
}

void Gunner::StateShootVulcanStart() { RaiseWeapon(Arms.VulcanAnimation, VulcanWindUp); }

void Gunner::StateShootVulcan() {
    EnemyState = "ShootVulcan";
    SteerVulcan();
    if (TakeShot(VulcanShots, VulcanInterval)) {
        Animator->SetTrigger("Attack");
        Fire(VulcanBulletPrefab, *LeftMuzzle, VulcanSpread);
        if (AttackCount == VulcanShots) {
            LowerWeapon();
            // Replaces the follow-through that `TakeShot` has just set, as the weapon is down
            // already. The sixth shot falls at 0.567 + 5 * 0.125 = 1.192 seconds, and the attack
            // ends 2 seconds later.
            StateEnd = Now();
        }
    }
    Recover();
}

void Gunner::StateShootRocketStart() { RaiseWeapon(Arms.AimAnimation, LauncherWindUp); }

void Gunner::StateShootRocket() {
    EnemyState = "ShootRocket";
    // It stops following the player once the last rocket is gone.
    if (AttackCount < Rockets) {
        TrackPlayer();
        TurnToTarget(Arms.RocketTurnSpeed);
    }
    if (TakeShot(Rockets, RocketInterval)) {
        // `TakeShot` has already counted this shot, so equality means that this is the last
        // rocket.
        if (AttackCount == Rockets && Arms.FireAnimation != EnemyAnimations::Keep) Animate(Arms.FireAnimation);
        else Animator->SetTrigger("Attack");
        FireMissile(*RightMuzzle);
    }
    Recover();
}

void Gunner::StateShootMissileStart() { RaiseWeapon(Arms.AimAnimation, LauncherWindUp); }

void Gunner::StateShootMissile() {
    EnemyState = "ShootMissile";
    // The aim freezes with the shot, and the body holds still through the follow-through.
    if (AttackCount == 0) AimMissiles();
    if (TakeShot(1, 0)) {
        Animate(Arms.FireAnimation);
        FireMissile(*RightMuzzle);
    }
    Recover();
}

void Gunner::StateShootBarrageStart() { RaiseWeapon(Arms.BarrageAnimation, LauncherWindUp); }

void Gunner::StateShootBarrage() {
    EnemyState = "ShootBarrage";
    // `LowerWeapon` clears `Aim` at the last volley, which also ends the turning. Volleys leave at
    // about 0.63, 1.63 and 2.63 seconds.
    if (Aim) AimMissiles();
    if (TakeShot(Volleys, VolleyInterval)) {
        Animator->SetTrigger("Attack");
        FireMissile(*LeftMuzzle);
        FireMissile(*RightMuzzle);
        if (AttackCount == Volleys) LowerWeapon();
    }
    Recover();
}

void Gunner::RaiseWeapon(int animation, float windUp) {
    Animate(animation);
    Aim = true;
    AttackCount = 0;
    FirstShotTime = Now() + windUp;
    // Keeps both tests in `Recover` false until `TakeShot` counts the last shot and sets the real
    // end.
    StateEnd = Infinity;
}

void Gunner::LowerWeapon() {
    Animate(Traits.Animations.Rest);
    Aim = false;
}

void Gunner::AimMissiles() {
    TrackPlayer();
    // Shots fly towards `TargetPosition`, so raising or lowering it to the muzzle makes them
    // level. `StateShootRocket` does not come through here, and its rockets keep the player's
    // height.
    if (Arms.FiresLevel) TargetPosition.y = RightMuzzle->Position().y;
    TurnToTarget(MissileTurnSpeed);
}

bool Gunner::TakeShot(int shots, float interval) {
    if (!Target || AttackCount >= shots) return false;
    if (Now() <= FirstShotTime + static_cast<float>(AttackCount) * interval) return false;
    if (++AttackCount == shots) StateEnd = Now() + FollowThrough;
    return true;
}

SceneObject& Gunner::Fire(const Asset<Template>& shot, const SceneObject& muzzle, float spread) {
    return Shoot(shot, muzzle, TargetPosition, spread);
}

void Gunner::FireMissile(const SceneObject& muzzle) {
    // Rockets, the single missile and volleys all use this template, which must carry a `Missile`.
    Fire(MissilePrefab, muzzle).GetComponent<Missile>()->Player = Target;
}

// A lost target ends the attack at once. Otherwise the weapon comes down at `StateEnd` and the
// pause follows: for rockets at about 2.53 and 4.53 seconds.
void Gunner::Recover() {
    if (Aim && Now() > StateEnd) LowerWeapon();
    if (!Target || Now() > StateEnd + Pause) StandBy();
}

void Gunner::LateFrameTick() {
    if (!Target || !Aim) return;
    if (EnemyState == "ShootVulcan") AimArm(*LeftMuzzle, VulcanArmDroop);
    else if (EnemyState.IsAnyOf("ShootRocket", "ShootMissile")) AimArm(*RightMuzzle, 0);
}

void Gunner::AimArm(const SceneObject& muzzle, float droop) const {
    // The arm is found by its place two joints above the muzzle, so a changed hierarchy would turn
    // the wrong joint.
    SceneObject& arm = *muzzle.Parent()->Parent();
    arm.LookAt(TargetPosition, arm.Up());
    // `LookAt` sets the rotation afresh in every call, so these offsets do not add up from frame
    // to frame.
    arm.SetLocalRotation(Euler(EulerAngles(arm.LocalRotation()) + Vector3{droop, ArmSplay, 0}));
}

} // namespace game
