/*
 * Runs a gunner whose RobotMode decides which attack ToAttackState enters. The vulcan and the
 * rocket state share one Salvo and the IsFinishing flag, so both Start methods reset them before
 * the step methods use them. FinishAttack times the pause after the last shot for both. In Fix,
 * each completed attack sets AttackModeToggle for the other one. The cloak runs beside this: put
 * on in Appear, taken off when a stun or knock-back starts, and asked for again in Recover.
 */
#include "game/enemies/robots/eFlyer.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

const EnemyTraits Flyer{.Hovers = true,
                        .RestState = "Wait",
                        .Animations = {.Rest = 1,
                                       .Search = 1,
                                       .SearchTurn = EnemyAnimations::Keep,
                                       .SearchOn = EnemyAnimations::Keep,
                                       .Seek = EnemyAnimations::Keep,
                                       .KnockBack = 2},
                        .GaugeOffset = 1.6f,
                        .ParalysisHeight = 0.75f,
                        .TeleportOffset = {0, 1.5f, 0},
                        .KnockBackTime = 1.65f};

constexpr float GlideHeight = 13.125f;

constexpr float VulcanWindUp = 0.567f;   ///< seconds
constexpr float VulcanInterval = 0.125f; ///< seconds
constexpr int VulcanShots = 6;
constexpr float SalvoWindUp = 0.6335f;
constexpr float SalvoInterval = 1;
constexpr int SalvoMissiles = 3;
constexpr float SalvoTurnRate = 4; ///< the share of the turn that it makes each second
constexpr float Pause = 2;         ///< seconds after the last shot

} // namespace

ENGINE_REGISTER(eFlyer);

void eFlyer::Register(ClassTable<eFlyer>& table) {
    table.Base<Enemy>();
    table.Field("RobotMode", &eFlyer::RobotMode);
    table.Field("EnemyType", &eFlyer::EnemyType);
    table.Field("GunMuzzle", &eFlyer::GunMuzzle);
    table.Field("CloakMats", &eFlyer::CloakMats);
    table.Field("VulcanBulletPrefab", &eFlyer::VulcanBulletPrefab);
    table.Field("MissilePrefab", &eFlyer::MissilePrefab);
    table.Field("diskSound", &eFlyer::diskSound);
    table.Field("vulcanChargeSound", &eFlyer::vulcanChargeSound);
    table.ReadOnly("AttackModeToggle", &eFlyer::AttackModeToggle);
    table.ReadOnly("AttackCount", [](const eFlyer& flyer) { return flyer.Shots.Fired; });
    table.ReadOnly("Cloaked", [](const eFlyer& flyer) { return flyer.Cloaking.IsWorn(); });
    table.ReadOnly("HasUncloaked", [](const eFlyer& flyer) { return flyer.Cloaking.IsPending(); });
    table.Method("ToggleCloak", &eFlyer::ToggleCloak);
    table.Method("StateShootVulcanStart", &eFlyer::StateShootVulcanStart);
    table.Method("StateShootRocketStart", &eFlyer::StateShootRocketStart);
}

eFlyer::eFlyer() : Enemy(Flyer) {}

float eFlyer::DescentOffset() const { return GlideHeight; }

void eFlyer::OnStarted() {
    // Other types skip this set-up but still reach Wear and Tick through ToggleCloak and
    // FrameTick, so the cloak has to cope with both without it. Only the first material in the
    // list is used.
    if (EnemyType == Type::eBluster && !CloakMats.empty()) Cloaking.SetUp(*Mesh, CloakMats.front());
    Enemy::OnStarted();
}

void eFlyer::FrameTick() {
    Enemy::FrameTick();
    Cloaking.Tick();
}

void eFlyer::ToggleCloak(bool toggle) { Cloaking.Wear(toggle); }

void eFlyer::Appear() {
    ToggleCloak(true);
    // In Fix, every appearance therefore opens with the missiles.
    AttackModeToggle = false;
    Enemy::Appear();
}

void eFlyer::OnSighting() {
    PlaySound(diskSound);
    Enemy::OnSighting();
}

// The modes without a case fall to the default and enter no state, so the robot goes on with what
// it was doing.
void eFlyer::ToAttackState() {
    switch (RobotMode) {
    case Mode::Boss_Vulcan:
    case Mode::Fix_Vulcan: return Enter(STATE(*this, StateShootVulcan));
    case Mode::Fix_Rocket: return Enter(STATE(*this, StateShootRocket));
    case Mode::Fix:
        return AttackModeToggle ? Enter(STATE(*this, StateShootVulcan)) : Enter(STATE(*this, StateShootRocket));
    default: return;
    }
}

void eFlyer::StateShootVulcanStart() {
    Shots.Begin(VulcanShots, VulcanWindUp, VulcanInterval);
    IsFinishing = false;
    PlaySound(vulcanChargeSound);
}

void eFlyer::StateShootVulcan() {
    EnemyState = "ShootVulcan";
    if (LostTarget()) return;
    if (Shots.Next()) Shoot(VulcanBulletPrefab, *GunMuzzle, TargetPosition);
    // The toggle changes only when the attack has run to its end. If a stun or a lost target cuts
    // it short, Fix repeats the same attack next time.
    if (FinishAttack()) {
        AttackModeToggle = false;
        StandBy();
    }
}

void eFlyer::StateShootRocketStart() {
    Shots.Begin(SalvoMissiles, SalvoWindUp, SalvoInterval);
    IsFinishing = false;
    PlaySound(vulcanChargeSound);
}

void eFlyer::StateShootRocket() {
    EnemyState = "ShootRocket";
    if (LostTarget()) return;
    TrackPlayer();
    // The height is dropped so that the body turns without tilting. A player straight above or
    // below leaves a zero vector, which gives no direction to look in, and the turn is skipped.
    const Vector3 level = (TargetPosition - Position()).WithY(0);
    // Takes a share of the turn that is left, so it slows as it closes in: with a step of 0.02 s
    // the share is 0.02 * 4 = 0.08.
    if (level != Vector3::Zero) Mesh->SetRotation(Slerp(Mesh->Rotation(), LookRotation(level), StepLength * SalvoTurnRate));

    if (Shots.Next()) {
        // Unlike the body, the missile is pointed along the full line from the muzzle, height
        // included.
        LaunchMissile(MissilePrefab, *GunMuzzle, LookRotation(TargetPosition - GunMuzzle->Position()), true);
    }
    if (FinishAttack()) {
        AttackModeToggle = true;
        StandBy();
    }
}

bool eFlyer::FinishAttack() {
    if (!Shots.IsDone()) return false;
    // exchange returns the old flag, so StateEnd is set just once, on the first call after the
    // last shot. Set on each call, it would keep moving ahead and the pause would not end. With
    // the last shot at 10, the result turns true after 12.
    if (!std::exchange(IsFinishing, true)) StateEnd = Now() + Pause;
    return Now() > StateEnd;
}

void eFlyer::StateStunedStart() {
    Enemy::StateStunedStart();
    ToggleCloak(false);
}

void eFlyer::StateStuned() {
    EnemyState = "Stuned";
    if (Now() > StateEnd) Recover();
}

void eFlyer::StateDamageKnockBackStart() {
    Enemy::StateDamageKnockBackStart();
    ToggleCloak(false);
}

void eFlyer::StateDamageKnockBack() {
    EnemyState = "DamageKnockBack";
    if (Now() > StateEnd) Recover();
}

void eFlyer::Recover() {
    // A plain eFlyer has no cloak to put back on.
    if (EnemyType == Type::eBluster) Cloaking.WearLater();
    StandBy();
}

} // namespace game
