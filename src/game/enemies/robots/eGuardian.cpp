/*
 * Drives a robot whose forearms are separate objects, pinned to their mounts by HoldArm every late
 * frame until they are launched or dropped. StateSeek turns to the player and OnAction picks the
 * attack from what is still held: a launch while there is an arm, the scatter spin when there is
 * none. The attacks return to StateSeek, so the cycle runs on until the target is lost. CreateArms
 * refills the empty slots after a spin and near the end of a stun. The attack states share
 * LaunchTime, RecoverTime, StateEnd and AttackCount, which their Start methods set anew.
 */
#include "game/enemies/robots/eGuardian.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/effects/SpawnEffect.h"
#include "game/enemies/robots/Forearm.h"

namespace game {
namespace {

const EnemyTraits Guardian{.Animations = {.Rest = 1, .Search = 3, .SearchTurn = 2, .SearchOn = 3, .Seek = 2, .Walk = 2, .Stun = 4},
                           .GaugeOffset = 5.5f,
                           .WatchesAtRest = false,
                           .WalkSpeed = 1,
                           .RoamTime = 4.5f,
                           .StunTime = 10,
                           .FreezesInStun = false,
                           .DiesByBlast = false};

constexpr float FallHeight = 10.5f;
constexpr float FreezeSight = 50; ///< squared distance
constexpr float WakeTime = 2;
constexpr float NextTurnPause = 5;
constexpr float FollowRange = 12.6f; ///< from which a walker walks up first
constexpr float FollowSpeed = 1.5f;
constexpr float FollowTime = 4.5f;
constexpr float GiveUpDistance = 40;
constexpr float OneArmChance = 0.5f;
constexpr float WalkerOneArmChance = 0.8f;
constexpr float ArmForce = 2500;
constexpr float BallForce = 1800;

constexpr float LaunchWindUp = 1.25f;
constexpr float LaunchFollow = 1; ///< seconds from the throw to the recovery
constexpr float LaunchRecovery = 1.5f;

constexpr float ScatterStart = 1;
constexpr float ScatterEnd = 3;
constexpr float ScatterTime = 9;
constexpr float ScatterDelay = 0.0625f; ///< seconds between two volleys

constexpr float RegrowTime = 2; ///< before the end of a stun
constexpr float RelaxRate = 0.05f;

// Six corners around a muzzle, half a unit out.
constexpr std::array<Vector2, 6> Hexagon{{{0, 0.5f}, {0.433f, 0.25f}, {0.433f, -0.25f}, {0, -0.5f}, {-0.433f, -0.25f},
                                          {-0.433f, 0.25f}}};

Vector3 Middle(const SceneObject& target) { return target.Position() + target.Up() * 0.25f; }

} // namespace

ENGINE_REGISTER(eGuardian);

void eGuardian::Register(ClassTable<eGuardian>& table) {
    table.Base<Enemy>();
    table.Field("RobotMode", &eGuardian::RobotMode);
    table.Field("EnemyType", &eGuardian::EnemyType);
    table.Field("Muzzle", &eGuardian::Muzzle);
    table.Field("ForearmPoint", &eGuardian::ForearmPoint);
    table.Field("Spine", &eGuardian::Spine);
    table.Field("L_upperArm", &eGuardian::L_upperArm);
    table.Field("R_upperArm", &eGuardian::R_upperArm);
    table.Field("ScatterPrefab", &eGuardian::ScatterPrefab);
    table.Field("L_ArmPrefab", &eGuardian::L_ArmPrefab);
    table.Field("R_ArmPrefab", &eGuardian::R_ArmPrefab);
    table.Field("BallPrefab", &eGuardian::BallPrefab);
    table.Field("eSeries", &eGuardian::eSeries);
    table.ReadOnly("Arm", &eGuardian::Arm);
    table.ReadOnly("ShootDirection", &eGuardian::ShootDirection);
    table.ReadOnly("Launched", &eGuardian::Launched);
    table.ReadOnly("SpineRotation", &eGuardian::SpineRotation);
    table.ReadOnly("L_upperArmRotation", &eGuardian::L_upperArmRotation);
    table.ReadOnly("R_upperArmRotation", &eGuardian::R_upperArmRotation);
    table.ReadOnly("AttackCount", &eGuardian::AttackCount);
    table.ReadOnly("ArmToLaunch", &eGuardian::ArmToLaunch);
    table.Method("StateTransferFallEnd", &eGuardian::StateTransferFallEnd);
    table.Method("StateFreezeStart", &eGuardian::StateFreezeStart);
    table.Method("StateLaunchArmStart", &eGuardian::StateLaunchArmStart);
    table.Method("StateLaunch2ArmsStart", &eGuardian::StateLaunch2ArmsStart);
    table.Method("StateFireScatterStart", &eGuardian::StateFireScatterStart);
    table.Method("StateFireScatterEnd", &eGuardian::StateFireScatterEnd);
}

eGuardian::eGuardian() : Enemy(Guardian) {}

float eGuardian::DescentOffset() const { return FallHeight; }

float eGuardian::LaunchForce() const { return IsBall() ? BallForce : ArmForce; }

// An index past the end of the list is silent, so a prefab may carry fewer sounds than the code
// asks for.
void eGuardian::Cry(int index, float volumeScale) const {
    if (index < static_cast<int>(eSeries.size())) PlaySound(eSeries[index], volumeScale);
}

void eGuardian::Appear() {
    // The arms are made first because both ways of appearing need them.
    CreateArms();
    if (RobotMode != Mode::Freeze) return Enemy::Appear();
    _Rigidbody->SetVelocity(Vector3::Zero);
    Object().SetPose(StartPosition, StartRotation);
    EnemyState = "Freeze";
    // The frozen robot bypasses the base entrance, so its start is called by hand. It clears Woken
    // before StateFreeze can run.
    StateFreezeStart();
    StateMachine->Initialize(STATE(*this, StateFreeze));
}

void eGuardian::CreateArms() {
    Arm.resize(2);
    for (std::size_t side = 0; side < Arm.size() && side < ForearmPoint.size(); ++side) {
        // Arms still held are kept, so the call can be repeated and fills just the empty slots.
        if (Arm[side]) continue;
        const SceneObject& point = *ForearmPoint[side];
        SpawnEffect(TeleportEffectPrefab, point.Position(), point.Rotation());
        const Asset<Template>& model = IsBall() ? BallPrefab : side == 0 ? L_ArmPrefab : R_ArmPrefab;
        Arm[side] = Instantiate(model, point.Position(), point.Rotation(), Object());
        // An arm sits against the body at its mount; without this the two would push each other
        // apart.
        IgnoreCollisions(*Arm[side], Object());
    }
}

void eGuardian::HoldArm() const {
    for (std::size_t side = 0; side < Arm.size() && side < ForearmPoint.size(); ++side) {
        if (!Arm[side]) continue;
        const auto body = Arm[side]->GetComponent<RigidBody>();
        Arm[side]->SetPose(ForearmPoint[side]->Position(), ForearmPoint[side]->Rotation());
        // Clears any speed picked up since the last frame, which would otherwise pull the arm off
        // its mount between two calls.
        body->SetVelocity(Vector3::Zero);
    }
}

// Lets the held arms go when the robot dies. Clearing the slot at the end matters, as HoldArm
// would pin the arm back to its mount. Every arm prefab, the ball included, needs a RigidBody and
// a Forearm, since both are used unchecked.
void eGuardian::DropArm() {
    for (Ref<SceneObject>& arm : Arm) {
        if (!arm) continue;
        arm->SetParent(nullptr);
        arm->GetComponent<RigidBody>()->SetKinematic(false);
        arm->GetComponent<Forearm>()->SetEnabled(true);
        arm = nullptr;
    }
}

// The right arm is named first, so with both held a single launch throws the right one and the
// next throws the left. With no arm the answer is the text "null", which OnAction compares
// against.
Name eGuardian::GetPossesionName() const {
    if (Arm.size() > 1 && Arm[1]) return "R_Forearm";
    if (!Arm.empty() && Arm[0]) return "L_Forearm";
    return "null";
}

void eGuardian::PhysicsTick() {
    // Compared before the base tick, so that the trigger is set when the wanted animation differs
    // from the one the animator holds, not on every step.
    if (Animator->GetInteger("Animation") != Animation) Animator->SetTrigger("StateChange");
    Enemy::PhysicsTick();
    // Cleared after the base tick, so ground contact has to be reported anew to count in the next
    // one.
    Grounded = false;
}

void eGuardian::FrameTick() {
    Enemy::FrameTick();
    for (const Ref<SceneObject>& arm : Arm) {
        if (!arm) continue;
        if (const auto shell = arm->GetComponentInChildren<engine::Renderer>()) OnPsiFX(*shell, IsPsychokinesis);
    }
}

// Turns the spine and the upper arms on top of their current pose. The angles are multiplied onto
// the rotation found there, so this relies on the animation writing the bones afresh each frame;
// otherwise the turn would pile up.
void eGuardian::LateFrameTick() {
    HoldArm();
    if (Spine) Spine->SetLocalRotation(Spine->LocalRotation() * Euler({0, SpineRotation, 0}));
    if (L_upperArm) L_upperArm->SetLocalRotation(L_upperArm->LocalRotation() * Euler({L_upperArmRotation, 0, 0}));
    if (R_upperArm) R_upperArm->SetLocalRotation(R_upperArm->LocalRotation() * Euler({R_upperArmRotation, 0, 0}));
}

void eGuardian::StateTransferFallEnd() { Cry(0); }

void eGuardian::Rest() {
    if (RobotMode == Mode::Freeze) Enter(STATE(*this, StateFreeze));
    else StandBy();
}

void eGuardian::StateFreezeStart() {
    Animate(17);
    Woken = false;
}

void eGuardian::StateFreeze() {
    EnemyState = "Freeze";
    // The limit is a squared distance: 50 means about 7.1 units. Woken makes the waking start once
    // and also guards the check of StateEnd below, which StateFreezeStart does not set.
    if (!Woken && GetTarget(Mesh->Forward(), FreezeSight)) {
        Cry(4);
        Animate(18);
        StateEnd = Now() + WakeTime;
        Woken = true;
    }
    if (Woken && Now() > StateEnd) {
        Cry(1);
        StandBy();
    }
}

void eGuardian::OnSighting() {
    Cry(1);
    Enter(STATE(*this, StateSeek));
}

void eGuardian::AfterSearchTurn() {
    StateEnd = Now() + NextTurnPause;
    Enemy::AfterSearchTurn();
}

// Attacks come back here, so this is also where a robot whose target has gone drops out of the
// cycle, through Rest.
void eGuardian::StateSeekStart() {
    Animate(2);
    if (!Target) return Rest();
    TrackPlayer();
}

void eGuardian::StateSeek() {
    EnemyState = "Seek";
    if (!TurnToTarget(Traits.TurnSpeed)) return;
    // The distance matters to a walker alone. The others attack from wherever they stand once they
    // face the player.
    if (Walks() && Target && GetDistance() >= FollowRange) Enter(STATE(*this, StateFollowPlayer));
    else OnAction();
}

void eGuardian::StateFollowPlayer() {
    EnemyState = "FollowPlayer";
    if (!Target || GetDistance() > GiveUpDistance) {
        Target = nullptr;
        return Rest();
    }
    TrackPlayer();
    TurnToTarget(Traits.TurnSpeed);
    Walk(FollowSpeed);
    // StateEnd - Traits.FollowTime stands for the moment of entry, to which this robot's own 4.5 s
    // are added. At speed 1.5 it covers at most about 6.75 units in that time, so from 30 units
    // away it attacks without having come within FollowRange.
    if (GetDistance() < FollowRange || Now() > StateEnd - Traits.FollowTime + FollowTime) OnAction();
}

void eGuardian::OnAction() {
    const Name held = GetPossesionName();
    if (held == "null") return Enter(STATE(*this, StateFireScatter));
    ArmToLaunch = held == "R_Forearm" ? 1 : 0;
    if (RobotMode == Mode::Freeze) return Enter(STATE(*this, StateLaunchArm));
    // A roll of 0.7 gives a walker one arm (0.7 <= 0.8) and a standing robot both (0.7 > 0.5). The
    // roll is made even if just one arm is left; Launch then passes over the empty slot.
    const float chance = Walks() ? WalkerOneArmChance : OneArmChance;
    if (Random().Value() <= chance) Enter(STATE(*this, StateLaunchArm));
    else Enter(STATE(*this, StateLaunch2Arms));
}

// Lays out the times for both launches. Begun at 10, the arms fly after 11.25, the recovery starts
// after 12.25 and the state ends after 13.75.
void eGuardian::BeginLaunch(int animation) {
    LaunchTime = Now() + LaunchWindUp;
    RecoverTime = LaunchTime + LaunchFollow;
    StateEnd = RecoverTime + LaunchRecovery;
    AttackCount = 0;
    Animate(animation);
    Launched = false;
}

bool eGuardian::Launch(int index, Vector3 direction) {
    if (index >= static_cast<int>(Arm.size()) || !Arm[index]) return false;
    SceneObject& arm = *Arm[index];
    Cry(2, 2);
    // The target is handed over before the Forearm is enabled, so it is there when the arm starts
    // to act.
    arm.GetComponent<Forearm>()->Player = Target;
    arm.GetComponent<Forearm>()->SetEnabled(true);
    const auto body = arm.GetComponent<RigidBody>();
    // A kinematic body ignores forces, so this has to come before the impulse.
    body->SetKinematic(false);
    body->AddForce(direction * LaunchForce(), ForceMode::Impulse);
    // With the slot empty, HoldArm no longer pulls the arm back, and OnAction sees that it is
    // gone.
    Arm[index] = nullptr;
    return true;
}

void eGuardian::StepLaunch(bool both) {
    // The body goes on turning after the throw, until the recovery begins.
    if (Now() <= RecoverTime && Target) {
        TargetPosition = Middle(*Target);
        TurnToTarget(Traits.TurnSpeed);
    }
    // AttackCount serves as a once-flag here and is set even if no arm could be launched, so the
    // throw is not tried again.
    if (Now() > LaunchTime && AttackCount == 0) {
        Animate(both ? 12 : 13);
        if (both) {
            // Both arms fly along the direction fixed in StateLaunch2ArmsStart, to where the
            // player was 1.25 s before. A single arm is aimed at the moment of the throw.
            for (int side = 1; side >= 0; --side) Launch(side, ShootDirection);
        } else if (Target && Arm.size() > static_cast<std::size_t>(ArmToLaunch) && Arm[ArmToLaunch]) {
            Launch(ArmToLaunch, Normalized(Middle(*Target) - Arm[ArmToLaunch]->Position()));
        }
        AttackCount = 1;
    }
    if (Now() > RecoverTime && !Launched) {
        // Launched marks the start of the recovery, a second after the throw, and not the throw
        // itself. Flinch reads it to tell when the robot can be stunned.
        Launched = true;
        Animate(14);
    }
    if (Now() > StateEnd) Enter(STATE(*this, StateSeek));
}

void eGuardian::StateLaunchArmStart() { BeginLaunch(11); }

void eGuardian::StateLaunchArm() {
    EnemyState = "LaunchArm";
    if (!Target) return Rest();
    StepLaunch(false);
}

void eGuardian::StateLaunch2ArmsStart() {
    BeginLaunch(11);
    const Vector3 from = Spine ? Spine->Position() : Position();
    ShootDirection = Target ? Normalized(Middle(*Target) - from) : Mesh->Forward();
}

void eGuardian::StateLaunch2Arms() {
    EnemyState = "Launch2Arms";
    if (!Target) return Rest();
    StepLaunch(true);
}

void eGuardian::StateFireScatterStart() {
    LaunchTime = Now() + ScatterStart;
    RecoverTime = Now() + ScatterEnd;
    StateEnd = Now() + ScatterTime;
    Animate(6);
    AttackCount = 0;
}

void eGuardian::StateFireScatter() {
    EnemyState = "FireScatter";
    if (!Target) return Rest();
    if (Now() >= LaunchTime && Now() < RecoverTime) {
        Animate(7);
        // One full turn over the firing window: 360 / (3 - 1) = 180 degrees a second.
        SpineRotation += StepLength * 360 / (ScatterEnd - ScatterStart);
        if (Target) {
            const auto pitch = [&](const Ref<SceneObject>& arm) {
                if (!arm) return 0.0f;
                const Vector3 offset = Middle(*Target) - arm->Position();
                // The pitch that raises an upper arm towards the player: 1 up over a distance of 2
                // gives -30 degrees. The lower bound on the length prevents a division by zero.
                return -Asin(offset.y / Max(Length(offset), 1e-4f)) * RadiansToDegrees;
            };
            L_upperArmRotation = pitch(L_upperArm);
            R_upperArmRotation = pitch(R_upperArm);
        }
        ShootVulcan(ScatterDelay);
    }
    if (Now() >= RecoverTime) Animate(8);
    if (Now() > StateEnd) {
        // The spin has come to about 360 degrees by now, so going to 0 shows no jump.
        SpineRotation = 0;
        Enter(STATE(*this, StateSeek));
    }
}

// Done on leaving the state, so the robot has arms again when OnAction next chooses.
void eGuardian::StateFireScatterEnd() { CreateArms(); }

void eGuardian::ShootVulcan(float delay) {
    // The due time is counted from LaunchTime, not from the last volley, so delays do not add up.
    // A call fires at most one volley and later calls catch up; the 2 s window has room for 2 /
    // 0.0625 = 32.
    if (Now() < LaunchTime + static_cast<float>(AttackCount) * delay) return;
    for (const Ref<SceneObject>& muzzle : Muzzle) {
        // Two opposite corners per volley: count 0 uses corners 0 and 3, count 4 uses 4 and 1. The
        // pairs repeat after three volleys.
        for (const int corner : {AttackCount % 6, (AttackCount + 3) % 6}) {
            const Vector3 place = muzzle->Position() + Vector3::Up * Hexagon[corner].y + Vector3::Right * Hexagon[corner].x;
            Instantiate(ScatterPrefab, place, muzzle->Rotation(), Object());
        }
    }
    ++AttackCount;
}

// A hit stuns only during the scatter state or the recovery of a launch, and not while the robot
// is under psychokinesis.
void eGuardian::Flinch() {
    const bool exposed = EnemyState == "FireScatter" || (EnemyState.IsAnyOf("LaunchArm", "Launch2Arms") && Launched);
    if (exposed && !IsPsychokinesis) Enter(STATE(*this, StateStuned));
}

void eGuardian::OnFlash() {
    // A flash during a stun is ignored, so it cannot start the stun over.
    if (EnemyState == "Stuned") return;
    Enemy::OnFlash();
}

void eGuardian::StateStunedStart() {
    Enemy::StateStunedStart();
    // The flag from the freeze state is used again here, for the regrowing in StateStuned.
    Woken = false;
    Cry(3);
    ShowParalysis();
}

void eGuardian::StateStuned() {
    EnemyState = "Stuned";
    // Each step takes off 5% of the angle that is left, whatever the step length: 90 becomes 85.5,
    // then about 81.2.
    SpineRotation = LerpAngle(SpineRotation, 0, RelaxRate);
    L_upperArmRotation = LerpAngle(L_upperArmRotation, 0, RelaxRate);
    R_upperArmRotation = LerpAngle(R_upperArmRotation, 0, RelaxRate);
    if (!Woken && Now() > StateEnd - RegrowTime) {
        CreateArms();
        // The pointer is emptied along with the effect, so nothing is left pointing at a destroyed
        // object.
        Destroy(std::exchange(ParalysisEffect, nullptr));
        Cry(4, 2);
        Woken = true;
    }
    if (Now() > StateEnd) Enter(STATE(*this, StateSeek));
}

} // namespace game
