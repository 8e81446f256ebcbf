/*
 * Drives a hovering robot that fights mainly through a ring of pods, with bombs and a vulcan gun
 * of its own. `ToAttackState` and `SubOnRangeAttack` choose an attack by mode, distance and
 * whether the robot is a hunter, store its options in member flags and then enter the state, whose
 * Start function reads them. `ManagePods` passes commands to the pods by name and refills empty
 * slots, which many states request as they end. Apart from the states, the frame tick moves the
 * pod ring, reading `EnemyState` and the same flags.
 */
#include "game/enemies/robots/eSearcher.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/effects/SpawnEffect.h"
#include "game/enemies/robots/Pod.h"

namespace game {
namespace {

const EnemyTraits Searcher{.Hovers = true,
                           .RestState = "Wait",
                           .Animations = {.Rest = 1,
                                          .Search = 1,
                                          .SearchTurn = 1,
                                          .SearchOn = 1,
                                          .Seek = EnemyAnimations::Keep,
                                          .Walk = EnemyAnimations::Keep,
                                          .KnockBack = 3},
                           .GaugeOffset = 2.75f,
                           .ParalysisHeight = 0.75f,
                           .TeleportOffset = {0, 1.5f, 0},
                           .WatchesAtRest = false,
                           .WalkSpeed = 3,
                           .RoamTime = 1.5f,
                           .FollowTime = 1.5f,
                           .FollowDistance = 17.85f,
                           .FollowTurnSpeed = 3,
                           .KnockBackTime = 1.5f};

constexpr float HoverHeight = 10.5f;
constexpr float HunterRest = 1; ///< seconds

constexpr float NearRange = 6.3f;
constexpr float MiddleRange = 12.6f;
constexpr float FarRange = 18.9f;

constexpr float AlarmTime = 2;
constexpr float RiseHeight = 4.725f;
constexpr float HeightMoveTime = 2;
constexpr float HeightEase = 12; ///< seconds over which the share of the way grows to all of it

constexpr float BombWindUp = 1;
constexpr float BombTime = 2.5f;
constexpr float LeastBombPush = 3;
constexpr float MostBombPush = 12;

constexpr float LaserTime = 7.5f;
constexpr float HomingLaserTime = 2.5f;
constexpr float LaserFollowDelay = 1;
constexpr float LaserFollowRange = 4.2f;
constexpr float LaserFollowSpeed = 6;
constexpr float LaserTurnSpeed = 3;
constexpr float PodVulcanTime = 3.5f;

constexpr float VulcanWindUp = 0.567f;
constexpr float VulcanInterval = 0.125f;
constexpr int VulcanShots = 6;
constexpr float VulcanPause = 2;

// The ring of pods.
constexpr float RingHeight = 2.25f;
constexpr float RingSpeed = 10;       ///< units a second toward its place
constexpr float RingSpin = 56.25f;    ///< degrees a second
constexpr float LaserRingSpin = 112.5f;
constexpr float RingTilt = 12.5f;     ///< degrees, under a level laser
constexpr float RingEase = 5;
constexpr float RingAim = 10;

} // namespace

ENGINE_REGISTER(eSearcher);

void eSearcher::Register(ClassTable<eSearcher>& table) {
    table.Base<Enemy>();
    table.Field("RobotMode", &eSearcher::RobotMode);
    table.Field("EnemyType", &eSearcher::EnemyType);
    table.Field("BombCannons", &eSearcher::BombCannons);
    table.Field("GunMuzzle", &eSearcher::GunMuzzle);
    table.Field("PodCenter", &eSearcher::PodCenter);
    table.Field("PodPivot", &eSearcher::PodPivot);
    table.Field("PodPositions", &eSearcher::PodPositions);
    table.Field("AlarmFX", &eSearcher::AlarmFX);
    table.Field("VulcanBulletPrefab", &eSearcher::VulcanBulletPrefab);
    table.Field("PodPrefab", &eSearcher::PodPrefab);
    table.Field("BombPrefab", &eSearcher::BombPrefab);
    table.Field("eSeries", &eSearcher::eSeries);
    table.ReadOnly("Pods", &eSearcher::Pods);
    table.ReadOnly("Aim", &eSearcher::Aim);
    table.ReadOnly("PodLaserHeight", &eSearcher::PodLaserHeight);
    table.ReadOnly("PodLaserFollow", &eSearcher::PodLaserFollow);
    table.ReadOnly("PodLaserHoming", &eSearcher::PodLaserHoming);
    table.ReadOnly("PodVulcanSiege", &eSearcher::PodVulcanSiege);
    table.ReadOnly("HasRaised", &eSearcher::HasRaised);
    table.ReadOnly("RaiseAttack", &eSearcher::RaiseAttack);
    table.ReadOnly("Spotted", &eSearcher::Spotted);
    table.ReadOnly("HeightPos", &eSearcher::HeightPos);
    table.ReadOnly("LaunchedBombs", &eSearcher::LaunchedBombs);
    // Exposes the shot counter kept inside `Shots`, so there is no separate count to keep in step.
    table.ReadOnly("AttackCount", [](const eSearcher& searcher) { return searcher.Shots.Fired; });
    table.Method("ManagePods", &eSearcher::ManagePods);
    table.Method("StateTransferFallEnd", &eSearcher::StateTransferFallEnd);
    table.Method("StateRoamEnd", &eSearcher::StateRoamEnd);
    table.Method("StateFollowPlayerEnd", &eSearcher::StateFollowPlayerEnd);
    table.Method("StateAlarmStart", &eSearcher::StateAlarmStart);
    table.Method("StateMoveHeightStart", &eSearcher::StateMoveHeightStart);
    table.Method("StateMoveHeightEnd", &eSearcher::StateMoveHeightEnd);
    table.Method("StateShootBombsStart", &eSearcher::StateShootBombsStart);
    table.Method("StateShootBombsEnd", &eSearcher::StateShootBombsEnd);
    table.Method("StateShootPodLaserStart", &eSearcher::StateShootPodLaserStart);
    table.Method("StateShootPodLaserEnd", &eSearcher::StateShootPodLaserEnd);
    table.Method("StateShootPodVulcanStart", &eSearcher::StateShootPodVulcanStart);
    table.Method("StateShootPodVulcanEnd", &eSearcher::StateShootPodVulcanEnd);
    table.Method("StateShootVulcanStart", &eSearcher::StateShootVulcanStart);
    table.Method("StateShootVulcanEnd", &eSearcher::StateShootVulcanEnd);
}

eSearcher::eSearcher() : Enemy(Searcher) {}

float eSearcher::DescentOffset() const { return HoverHeight; }

void eSearcher::OnStarted() {
    // `ManagePods` walks this list, so its size caps the number of pods. It is set before the base
    // start, and a deployment set off from there finds its slots.
    Pods.resize(IsHunter() ? 6 : 3);
    if (RobotMode == Mode::Alarm) IsFixed = true;
    Enemy::OnStarted();
}

void eSearcher::Appear() {
    Enemy::Appear();
    // An `Alarm` robot appears without pods. It gets them when it starts to seek or finishes a
    // change of height.
    if (RobotMode != Mode::Alarm) ManagePods("Deploy");
}

void eSearcher::Cry(int index, float volumeScale) const {
    // An index past the end of `eSeries` is silent, so a robot may be set up with fewer sounds.
    if (index < static_cast<int>(eSeries.size())) PlaySound(eSeries[index], volumeScale);
}

void eSearcher::Halt() const { _Rigidbody->SetVelocity(Vector3::Zero); }

// Sends one command to every slot. `Deploy` fills empty slots and leaves living pods alone, so it
// can be repeated freely; every other command skips empty slots. A name that matches no branch
// does nothing.
void eSearcher::ManagePods(Name action) {
    for (std::size_t slot = 0; slot < Pods.size(); ++slot) {
        const Ref<SceneObject> pod = Pods[slot];
        if (!pod) {
            // Slots without a matching entry in `PodPositions` stay empty: six slots with four
            // positions give pods in slots 0 to 3.
            if (action != "Deploy" || !PodPrefab || slot >= PodPositions.size()) continue;
            const auto made = Instantiate(PodPrefab, Position() + Vector3::Up, Rotation(), Object());
            made->GetComponent<Pod>()->Pivot = PodPositions[slot];
            // The pods circle close to the robot, so contact between them and its body has to be
            // ignored or they would push each other.
            IgnoreCollisions(*made, Object());
            Pods[slot] = made;
            continue;
        }
        if (action == "ShootLaserHeight") pod->Send("ShootLaser", true);
        else if (action == "ShootLaser") pod->Send("ShootLaser", false);
        else if (action == "ShootHomingLaser" && Target) pod->Send("ShootHomingLaser", Target);
        else if (action == "ShootVulcan" && Target) pod->Send("ShootVulcan", Target);
        else if (action == "StopLaser") pod->Send("StopLaser");
        else if (action == "Stun") pod->Send("OnFlash");
        else if (action == "Destroy") {
            // Detaches the pivot so that it no longer follows the robot's hierarchy. This runs
            // once for each remaining pod, and repeating it changes nothing.
            if (PodPivot) PodPivot->SetParent(nullptr);
            pod->Send("OnDestroyPod");
        } else if (action == "Reset") {
            // The effect takes its place from the pod, so it is spawned before the pod is told to
            // go.
            SpawnEffect(TeleportEffectPrefab, pod->Position(), pod->Rotation());
            pod->Send("Destroy");
        }
    }
}

void eSearcher::StateTransferFallEnd() {
    ManagePods("Deploy");
    SpawnEffect(TeleportEffectPrefab, Position() + Vector3::Up, Rotation());
}

void eSearcher::StateStandStart() {
    Enemy::StateStandStart();
    Halt();
    // Has to follow the base call to take effect, because it replaces whatever end time was set
    // there.
    if (IsHunter()) StateEnd = Now() + HunterRest;
}

// Only a robot that was searching cries out. An `Alarm` robot then climbs before it seeks:
// `HasRaised` is cleared to force the way up, and `Spotted` tells `StateMoveHeight` to go on to
// `Seek` instead of standing by.
void eSearcher::OnSighting() {
    if (EnemyState != "Search") return Enter(STATE(*this, StateSeek));
    Cry(0, 1.5f);
    if (RobotMode != Mode::Alarm) return Enter(STATE(*this, StateSeek));
    HasRaised = false;
    Spotted = true;
    Enter(STATE(*this, StateMoveHeight));
}

void eSearcher::AfterSearchTurn() {
    if (RobotMode == Mode::Alarm) Enter(STATE(*this, StateAlarm));
    else Enemy::AfterSearchTurn();
}

void eSearcher::StateSeekStart() {
    // Covers an `Alarm` robot that reaches this state without a climb, which would have deployed
    // the pods at its end.
    if (RobotMode == Mode::Alarm) ManagePods("Deploy");
    Enemy::StateSeekStart();
}

void eSearcher::StateRoam() {
    EnemyState = "Roam";
    _Rigidbody->SetVelocity(Mesh->Forward() * Traits.WalkSpeed);
    if (Now() > StateEnd) StandBy();
}

void eSearcher::StateRoamEnd() { Halt(); }

void eSearcher::StateFollowPlayerEnd() { Halt(); }

void eSearcher::ToAttackState() {
    const float distance = GetDistance();
    switch (RobotMode) {
    case Mode::Alarm:
        if (distance < FarRange) {
            // `StateMoveHeightStart` reads `HasRaised` as the height being left, so false sends
            // the robot up and true sends it back to `StartPosition`. A player within 18.9 units
            // brings a climb followed by an attack, a farther one a return without an attack.
            HasRaised = false;
            RaiseAttack = true;
        } else {
            HasRaised = true;
        }
        return Enter(STATE(*this, StateMoveHeight));
    case Mode::Fix:
        if (distance < FarRange) return SubOnRangeAttack();
        // Beyond 18.9 units a `Fix` robot shoots from its place, while a `Normal` hunter sends its
        // ring over the player and other `Normal` robots close in.
        if (IsHunter()) return PodVulcan(false);
        return Enter(STATE(*this, StateShootVulcan));
    case Mode::Fix_Bomb: return Enter(STATE(*this, StateShootBombs));
    case Mode::Normal:
        if (distance < FarRange) return SubOnRangeAttack();
        if (IsHunter()) return PodVulcan(true);
        return Enter(STATE(*this, StateFollowPlayer));
    default: return;
    }
}

// Measures the distance anew, because `StateMoveHeight` also calls this after a climb during which
// the player may have moved. At 8 units a hunter fires homing lasers and another robot plain ones;
// at 15 units a hunter fires plain lasers, following the player in `Normal` mode, and another
// robot uses the pods' vulcans.
void eSearcher::SubOnRangeAttack() {
    const float distance = GetDistance();
    if (IsHunter()) {
        if (distance < NearRange) return PodLaser(true, false, false);
        if (distance < MiddleRange) return PodLaser(false, false, true);
        return PodLaser(false, RobotMode == Mode::Normal, false);
    }
    if (distance < NearRange) return Enter(STATE(*this, StateShootBombs));
    if (distance < MiddleRange) return PodLaser(false, false, false);
    PodVulcan(RobotMode == Mode::Normal);
}

void eSearcher::PodLaser(bool height, bool follow, bool homing) {
    // All three options are written on every call, before `Enter`, so that none is left from an
    // earlier laser when the state starts.
    PodLaserHeight = height;
    PodLaserFollow = follow;
    PodLaserHoming = homing;
    Cry(1);
    Enter(STATE(*this, StateShootPodLaser));
}

void eSearcher::PodVulcan(bool siege) {
    // Set before `Enter` because both the state and the ring animation depend on it.
    PodVulcanSiege = siege;
    Cry(1);
    Enter(STATE(*this, StateShootPodVulcan));
}

void eSearcher::StateAlarmStart() {
    Animate(1);
    StateEnd = Now() + AlarmTime;
    AlarmFX.Play();
    Cry(3);
}

void eSearcher::StateAlarm() {
    EnemyState = "Alarm";
    if (Now() > StateEnd) Enter(STATE(*this, StateMoveHeight));
}

void eSearcher::StateMoveHeightStart() {
    Animate(1);
    HeightStart = Now();
    // Both heights are measured from `StartPosition` and not from the current position, so
    // repeated moves do not drift. The flag then flips, which makes consecutive alarms alternate
    // between 4.725 units up and the starting height.
    HeightPos = HasRaised ? StartPosition : StartPosition + Vector3::Up * RiseHeight;
    HasRaised = !HasRaised;
}

void eSearcher::StateMoveHeight() {
    EnemyState = "MoveHeight";
    const float elapsed = Since(HeightStart);
    if (elapsed <= HeightMoveTime) {
        // The share applies to the way still left from the current position, so the motion adds up
        // over the steps. At the full 2 seconds the ratio is 2 / 12 and the smoothed share about
        // 0.074, which means that a single step never covers more than that part of the rest.
        const float share = Clamp01(SmoothStep(0, 1, elapsed / HeightEase));
        _Rigidbody->MovePosition(Lerp(Position(), HeightPos, share));
        return;
    }
    // An attack takes precedence over a sighting. With neither flag set, as after a plain alarm,
    // the robot stands by.
    if (RaiseAttack) SubOnRangeAttack();
    else if (Spotted) Enter(STATE(*this, StateSeek));
    else StandBy();
}

void eSearcher::StateMoveHeightEnd() {
    // Both flags are valid for one move only; left set, they would turn the next plain change of
    // height into an attack or a seek.
    RaiseAttack = Spotted = false;
    ManagePods("Deploy");
}

void eSearcher::StateShootBombsStart() {
    Animate(2);
    BombTime = Now() + BombWindUp;
    // The member `BombTime` hides the constant of the same name, so the constant needs its full
    // qualification. The member is the moment of launch, 1 second in, and the constant is the
    // length of the state, 2.5 seconds.
    StateEnd = Now() + ::game::BombTime;
    LaunchedBombs = false;
}

void eSearcher::StateShootBombs() {
    EnemyState = "ShootBombs";
    if (LostTarget()) return;
    // The flag limits the state to one volley, in which every cannon launches a bomb in the same
    // step.
    if (Now() > BombTime && !LaunchedBombs) {
        for (const Ref<SceneObject>& cannon : BombCannons) DeployBombs(*cannon);
        Cry(2, 2.5f);
        LaunchedBombs = true;
    }
    if (Now() > StateEnd) StandBy();
}

void eSearcher::StateShootBombsEnd() { ManagePods("Deploy"); }

void eSearcher::DeployBombs(const SceneObject& launcher) { LaunchBomb(BombPrefab, launcher, LeastBombPush, MostBombPush); }

void eSearcher::StateShootPodLaserStart() {
    Animate(1);
    // The level laser is tested first and would win if homing were set too. Homing lasers last 2.5
    // seconds, the other two kinds 7.5.
    if (PodLaserHeight) {
        StateEnd = Now() + LaserTime;
        ManagePods("ShootLaserHeight");
    } else if (PodLaserHoming) {
        StateEnd = Now() + HomingLaserTime;
        ManagePods("ShootHomingLaser");
    } else {
        StateEnd = Now() + LaserTime;
        ManagePods("ShootLaser");
    }
}

void eSearcher::StateShootPodLaser() {
    EnemyState = "ShootPodLaser";
    if (LostTarget()) return;
    if (PodLaserHoming) TrackPlayer();
    // `StateEnd` lies 7.5 seconds after the start, so subtracting 6.5 gives a chase that begins 1
    // second in. This holds only for lasers that last `LaserTime`, which is the case because no
    // caller combines following with homing.
    if (PodLaserFollow && Target && Now() > StateEnd - (LaserTime - LaserFollowDelay)) {
        if (GetDistance() > LaserFollowRange) {
            TrackPlayer();
            TurnToTarget(LaserTurnSpeed);
            _Rigidbody->SetVelocity(Mesh->Forward() * LaserFollowSpeed);
        } else {
            // Within 4.2 units the last chase velocity has to be cleared, or the robot would drift
            // on into the player.
            Halt();
        }
    }
    if (Now() > StateEnd || (PodVulcanSiege && !Target)) {
        Cry(1);
        StandBy();
    }
}

void eSearcher::StateShootPodLaserEnd() {
    // The lasers are stopped before empty slots are refilled, so the command reaches only the pods
    // that were there during the attack. `Halt` then ends a chase that was still under way.
    ManagePods("StopLaser");
    ManagePods("Deploy");
    Halt();
}

void eSearcher::StateShootPodVulcanStart() {
    Animate(1);
    StateEnd = Now() + PodVulcanTime;
    ManagePods("ShootVulcan");
}

void eSearcher::StateShootPodVulcan() {
    EnemyState = "ShootPodVulcan";
    if (LostTarget()) return;
    if (Now() <= StateEnd) return;
    Cry(1);
    // After a siege a hunter moves in on the player, provided that there still is one.
    if (IsHunter() && PodVulcanSiege && Target) Enter(STATE(*this, StateFollowPlayer));
    else StandBy();
}

void eSearcher::StateShootPodVulcanEnd() { ManagePods("Deploy"); }

void eSearcher::StateShootVulcanStart() {
    Animate(1);
    Shots.Begin(VulcanShots, VulcanWindUp, VulcanInterval);
    IsFinishing = false;
    // Lets `LateFrameTick` turn the gun while the burst lasts.
    Aim = true;
}

void eSearcher::StateShootVulcan() {
    EnemyState = "ShootVulcan";
    if (LostTarget()) return;
    if (Shots.Next()) Shoot(VulcanBulletPrefab, *GunMuzzle, TargetPosition);
    if (!Shots.IsDone()) return;
    // `StateEnd` is set only now, in the first step after the burst. The exchange keeps later
    // steps from pushing it back, so the 2 second pause can run out. The gun stops following the
    // player for that time.
    if (!std::exchange(IsFinishing, true)) {
        StateEnd = Now() + VulcanPause;
        Aim = false;
    }
    if (Now() > StateEnd) StandBy();
}

void eSearcher::StateShootVulcanEnd() { ManagePods("Deploy"); }

void eSearcher::OnFlash() {
    // A destroyed robot, or one held by psychokinesis, ignores the flash, and its pods are then
    // spared as well.
    if (Destroyed || IsPsychokinesis) return;
    Enemy::OnFlash();
    ManagePods("Stun");
}

void eSearcher::FrameTick() {
    Enemy::FrameTick();
    AnimateRing();
}

void eSearcher::AnimateRing() const {
    if (!PodCenter || !PodPivot) return;
    const float step = DeltaTime();
    const bool lasers = EnemyState == "ShootPodLaser";
    if (lasers && PodLaserHoming) {
        PodPivot->SetLocalRotation(Slerp(PodPivot->LocalRotation(), Quaternion::Identity, Clamp01(step * RingAim)));
        // The direction runs from the target to the ring. The 90 degree pitch turns the ring's up
        // axis onto it, so its underside faces the player.
        const Vector3 away = PodCenter->Position() - TargetPosition;
        // With the ring exactly on the target there is no direction to normalise, so the rotation
        // is left as it is.
        if (away != Vector3::Zero) {
            const Quaternion underside = LookRotation(Normalized(away)) * Euler({90, 0, 0});
            PodCenter->SetRotation(Slerp(PodCenter->Rotation(), underside, Clamp01(step * RingAim)));
        }
    } else {
        Vector3 tilt = EulerAngles(PodPivot->LocalRotation());
        // The pivot leans by 12.5 degrees for level lasers and eases back to 0 otherwise, which
        // also undoes the tilt once the attack is over.
        tilt.x = LerpAngle(tilt.x, lasers && PodLaserHeight ? RingTilt : 0, step * RingEase);
        PodPivot->SetLocalRotation(Euler(tilt));
        Vector3 level = EulerAngles(PodCenter->LocalRotation());
        // Takes out the pitch and roll that a homing laser left behind, while the yaw is kept for
        // the spin.
        level.x = LerpAngle(level.x, 0, step * RingEase);
        level.z = LerpAngle(level.z, 0, step * RingEase);
        // The ring stands still during a pod vulcan attack or a stun. Otherwise a full turn takes
        // 6.4 seconds, or 3.2 while lasers fire.
        if (!EnemyState.IsAnyOf("ShootPodVulcan", "Stuned")) level.y += (lasers ? LaserRingSpin : RingSpin) * step;
        PodCenter->SetLocalRotation(Euler(level));
    }
    Vector3 goal = Position() + Up() * RingHeight;
    // In a siege the ring leaves the robot and hovers above the player, keeping the height that it
    // would have over the robot. At 10 units a second, 20 units take about 2 seconds, and the ring
    // returns at the same speed.
    if (EnemyState == "ShootPodVulcan" && PodVulcanSiege) goal = {TargetPosition.x, goal.y, TargetPosition.z};
    PodCenter->SetPosition(MoveTowards(PodCenter->Position(), goal, step * RingSpeed));
}

void eSearcher::LateFrameTick() {
    if (!Target || !Aim) return;
    // The muzzle's parent is turned and not the muzzle itself, so the whole gun follows the
    // player. Passing its own up axis keeps it from rolling.
    SceneObject& gun = *GunMuzzle->Parent();
    gun.SetRotation(LookRotation(Normalized(TargetPosition - gun.Position()), gun.Up()));
}

} // namespace game
