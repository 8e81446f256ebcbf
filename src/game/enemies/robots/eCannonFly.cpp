/*
 * Fights with one of two attacks, chosen by the distance to the player at the moment of attacking.
 * Each attack has a Start method that sets its timers and a step method that fires and, once
 * StateEnd has passed, hands over to AfterAttack, which follows the player or stands by. StateEnd
 * is shared between the states, so an attack writes its own value on entry. Aim ties the vulcan
 * burst to LateFrameTick, which turns the gun towards the player.
 */
#include "game/enemies/robots/eCannonFly.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

const EnemyTraits Platform{.Hovers = true,
                           .RestState = "Wait",
                           .Animations = {.Rest = 0, .Search = 0, .SearchTurn = 0, .SearchOn = 0, .Seek = 0, .Walk = 0, .KnockBack = 0},
                           .GaugeOffset = 5,
                           .TeleportOffset = {0, 2.25f, 0},
                           .RestTime = 3,
                           .WatchesAtRest = false,
                           .SearchPause = 2.65f,
                           .WalkSpeed = 3,
                           .RoamTime = 2,
                           .FollowTime = 2,
                           .FollowDistance = 7.875f,
                           .FollowTurnSpeed = 3,
                           .KnockBackTime = 0.8f,
                           .DiesByBlast = false};

constexpr float HoverHeight = 10.5f;
constexpr float FirstLook = 3; ///< seconds before its first search turn; the later ones wait `SearchPause`
// The same 7.875 as FollowDistance in Platform, but a separate number: changing one does not move
// the other.
constexpr float VulcanRange = 7.875f;
constexpr float VulcanWindUp = 0.55f;    ///< seconds
constexpr float VulcanInterval = 0.125f; ///< seconds
constexpr float VulcanSpread = 0.025f;
constexpr int VulcanShots = 8;
constexpr float VulcanPause = 1;  ///< seconds after the last shot
constexpr float BarrageWindUp = 1; ///< seconds
constexpr float BarrageTime = 3;

} // namespace

ENGINE_REGISTER(eCannonFly);

void eCannonFly::Register(ClassTable<eCannonFly>& table) {
    table.Base<Enemy>();
    table.Field("RobotMode", &eCannonFly::RobotMode);
    table.Field("Muzzle", &eCannonFly::Muzzle);
    table.Field("MissileComports", &eCannonFly::MissileComports);
    table.Field("VulcanBulletPrefab", &eCannonFly::VulcanBulletPrefab);
    table.Field("MissilePrefab", &eCannonFly::MissilePrefab);
    table.Field("eSeries", &eCannonFly::eSeries);
    table.Field("VulcanChargeSound", &eCannonFly::VulcanChargeSound);
    table.ReadOnly("Aim", &eCannonFly::Aim);
    table.ReadOnly("LaunchedMissile", &eCannonFly::LaunchedMissile);
    table.ReadOnly("AttackCount", [](const eCannonFly& cannon) { return cannon.Shots.Fired; });
    table.Method("StateShootVulcanStart", &eCannonFly::StateShootVulcanStart);
    table.Method("StateLaunchBarrageStart", &eCannonFly::StateLaunchBarrageStart);
    table.Method("StateRoamEnd", &eCannonFly::StateRoamEnd);
    table.Method("StateFollowPlayerEnd", &eCannonFly::StateFollowPlayerEnd);
}

eCannonFly::eCannonFly() : Enemy(Platform) {}

float eCannonFly::DescentOffset() const { return HoverHeight; }

void eCannonFly::OnStarted() {
    // Set ahead of the base start-up, so that it already runs with a fixed robot.
    if (RobotMode == Mode::Carrier) IsFixed = true;
    Enemy::OnStarted();
}

// A Carrier returns before any state is entered, so it does not attack. The comparison is strict:
// at 7.8 the vulcan fires, at exactly 7.875 the barrage.
void eCannonFly::ToAttackState() {
    if (RobotMode == Mode::Carrier) return;
    if (GetDistance() < VulcanRange) {
        PlaySound(VulcanChargeSound);
        Enter(STATE(*this, StateShootVulcan));
    } else {
        Enter(STATE(*this, StateLaunchBarrage));
    }
}

void eCannonFly::StateStandStart() {
    Enemy::StateStandStart();
    Halt();
}

void eCannonFly::StateSearchStart() {
    Enemy::StateSearchStart();
    // Written after the base call, so this wait replaces any end that was set there.
    StateEnd = Now() + FirstLook;
}

void eCannonFly::AfterSearchTurn() {
    StateEnd = Now() + Traits.SearchPause;
    Enemy::AfterSearchTurn();
}

void eCannonFly::ToCloseAttack() { Enter(STATE(*this, StateSeek)); }

void eCannonFly::AfterAttack() {
    if (RobotMode == Mode::Normal && Target) Enter(STATE(*this, StateFollowPlayer));
    else StandBy();
}

void eCannonFly::StateShootVulcanStart() {
    Animate(1);
    Shots.Begin(VulcanShots, VulcanWindUp, VulcanInterval);
    // The end is not known until the last shot is out; Infinity keeps the final check in
    // StateShootVulcan false until then.
    StateEnd = Infinity;
    Aim = true;
}

void eCannonFly::StateShootVulcan() {
    EnemyState = "ShootVulcan";
    if (LostTarget()) return;
    if (Shots.Next()) {
        Shoot(VulcanBulletPrefab, *Muzzle, TargetPosition, VulcanSpread);
        // The eighth shot starts the closing pause and lets go of the aim, so the gun holds still
        // during that second.
        if (Shots.IsDone()) {
            StateEnd = Now() + VulcanPause;
            Aim = false;
        }
    }
    if (Now() > StateEnd) AfterAttack();
}

void eCannonFly::StateLaunchBarrageStart() {
    Animate(0);
    StateEnd = Now() + BarrageTime;
    LaunchedMissile = false;
    if (!eSeries.empty()) PlaySound(eSeries[0]);
}

void eCannonFly::StateLaunchBarrage() {
    EnemyState = "LaunchBarrage";
    if (LostTarget()) return;
    // StateEnd - BarrageTime gives back the moment of entry. Entered at 20, the state ends after
    // 23 and the missiles leave after 23 - 3 + 1 = 21. The flag keeps the later steps from
    // launching again.
    if (!LaunchedMissile && Now() > StateEnd - BarrageTime + BarrageWindUp) {
        // Each missile starts along the rotation of its own launcher, not along the line to the
        // player.
        for (const Ref<SceneObject>& comport : MissileComports) LaunchMissile(MissilePrefab, *comport, comport->Rotation(), true);
        LaunchedMissile = true;
    }
    if (Now() > StateEnd) AfterAttack();
}

void eCannonFly::Halt() const { _Rigidbody->SetVelocity(Vector3::Zero); }

void eCannonFly::StateRoamEnd() { Halt(); }

void eCannonFly::StateFollowPlayerEnd() { Halt(); }

void eCannonFly::StateStunedStart() {
    Enemy::StateStunedStart();
    Halt();
}

void eCannonFly::StateDamageKnockBackStart() {
    Enemy::StateDamageKnockBackStart();
    Halt();
}

void eCannonFly::LateFrameTick() {
    // Aim is cleared by the last shot, so a burst that is cut short leaves it set. The test of the
    // state name keeps the gun from turning in other states.
    if (!Target || !Aim || EnemyState != "ShootVulcan") return;
    // Muzzle needs two ancestors in the scene, as neither parent is checked.
    SceneObject& gun = *Muzzle->Parent()->Parent();
    gun.SetRotation(LookRotation(Normalized(TargetPosition - gun.Position()), gun.Up()));
}

} // namespace game
