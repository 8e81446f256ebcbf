/*
 * Runs the robot as a state machine in which each step function sets `EnemyState`, acts for one
 * step and enters the next state once a timer passes. `StateFound` and `StateSeek` pick the next
 * action from the type, `RobotMode` and small counters. The Start and End functions move those
 * counters on, so attacks follow each other in a fixed cycle. `StateEnd`, `StateSound` and
 * `PlayedSounds` are shared by several states, so a state has to set them up before its step
 * function reads them.
 */
#include "game/enemies/robots/eRounder.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

const EnemyTraits Rounder{.Animations = {.Rest = 1, .Search = 2, .SearchTurn = 1, .SearchOn = 2, .Seek = 1, .Found = 7, .Walk = 1, .KnockBack = 6},
                          .GaugeOffset = 2.25f,
                          .ParalysisHeight = 1.25f,
                          .TeleportOffset = {0, 1, 0},
                          .TurnSpeed = 1.5f,
                          .FoundPause = 1,
                          .RoamTime = 2.5f};

constexpr float OrderWait = 2;  ///< seconds that a commander faces the player before it orders
constexpr float ActionWait = 1; ///< before it guards or charges
constexpr float PoundWait = 3;  ///< for a `Fix` robot
constexpr float WalkWait = 4;   ///< for a `Normal` one

constexpr float CommandTime = 1.58f;
constexpr float OrderCallTime = 1;
constexpr float GuardTime = 5;
constexpr float ShieldSoundTime = 0.4f;
constexpr float GuardTurnRate = 1.5f;

constexpr float StrafeTime = 1.25f;
constexpr float StrafeSpeed = 6;
constexpr float CloseRange = 6;
constexpr float RightChance = 0.75f;
constexpr float TurnSpeed = 3;

constexpr float FollowSpeed = 3;
constexpr float PoundRange = 5;
constexpr float GiveUpDistance = 40;
constexpr float PoundTime = 1.5f;
// With `PoundTime` at 1.5 the effect appears 1 second into the pound, and half a second remains
// before the robot stands by.
constexpr float PoundDelay = 0.5f; ///< before the end, when the blow lands

constexpr float ChargeTime = 3;
constexpr float ChargeWindUp = 1;
constexpr float ChargeRun = 1.1f;
constexpr float ChargeSpeed = 12;
constexpr float ChargeCryTime = 0.31f;

} // namespace

ENGINE_REGISTER(eRounder);

void eRounder::Register(ClassTable<eRounder>& table) {
    table.Base<SquadRobot>();
    table.Field("RobotMode", &eRounder::RobotMode);
    table.Field("EnemyType", &eRounder::EnemyType);
    table.Field("PoundFX", &eRounder::PoundFX);
    table.Field("ShieldEffectPrefab", &eRounder::ShieldEffectPrefab);
    table.ReadOnly("Blocking", &eRounder::Blocking);
    table.ReadOnly("CommanderAction", &eRounder::CommanderAction);
    table.ReadOnly("RounderAction", &eRounder::RounderAction);
    table.ReadOnly("SpawnedPound", &eRounder::SpawnedPound);
    table.ReadOnly("Timer", &eRounder::Timer);
    table.Method("StateCommandStart", &eRounder::StateCommandStart);
    table.Method("StateGuardStart", &eRounder::StateGuardStart);
    table.Method("StateGuardEnd", &eRounder::StateGuardEnd);
    table.Method("StateMoveStart", &eRounder::StateMoveStart);
    table.Method("StateMoveEnd", &eRounder::StateMoveEnd);
    table.Method("StateGroundPoundStart", &eRounder::StateGroundPoundStart);
    table.Method("StateChargeAttackStart", &eRounder::StateChargeAttackStart);
    table.Method("StateChargeAttackEnd", &eRounder::StateChargeAttackEnd);
}

eRounder::eRounder() : SquadRobot(Rounder) {}

List<Ref<SquadRobot>> eRounder::Squad() const {
    List<Ref<SquadRobot>> squad;
    for (const auto& member : ActiveSquad<eRounder>()) squad.emplace_back(member);
    return squad;
}

// The cast relies on `Squad`, which collects nothing but `eRounder` members.
bool eRounder::TakesOrders(const SquadRobot& member) const {
    return static_cast<const eRounder&>(member).RobotMode == Mode::Slave;
}

// Returning true reports the hit as absorbed. A raised shield absorbs every hit, but one from a
// lead who is using the white gem also throws the robot into the crash stun.
bool eRounder::BlocksHit(const HitInfo& hit) {
    if (!Blocking) return false;
    CreateShieldFX(hit, ShieldEffectPrefab);
    HitTimer = 0;
    const auto player = hit.player ? ObjectBase::GetPlayer(*hit.player) : nullptr;
    const auto lead = player ? player->Object().GetComponent<VarkoNew>() : nullptr;
    if (lead && lead->UsingWhiteGem) Enter(STATE(*this, StateCrashStuned));
    return true;
}

void eRounder::Halt() const { _Rigidbody->SetVelocity(SetMoveVel(Vector3::Zero)); }

void eRounder::StateFoundStart() {
    SquadRobot::StateFoundStart();
    Cry(IsCommander() ? 0 : 1);
    Cry(2);
}

// The commander test comes first, so a commander in `Normal` mode still goes to `Seek`. A robot
// with `TriggerStateSwitch` set alternates by `SlaveAction`: 0 strafes, anything else charges.
// Without that flag it only seeks.
void eRounder::StateFound() {
    EnemyState = "Found";
    if (Target) Aim(Traits.TurnSpeed);
    if (Now() <= StateEnd) return;
    if (IsCommander()) Enter(STATE(*this, StateSeek));
    else if (RobotMode == Mode::Normal) Enter(STATE(*this, StateFollowPlayer));
    else if (TriggerStateSwitch && SlaveAction != 0) Enter(STATE(*this, StateChargeAttack));
    else if (TriggerStateSwitch) Enter(STATE(*this, StateMove));
    else Enter(STATE(*this, StateSeek));
}

void eRounder::StateSeekStart() {
    Animate(1);
    Timer = 0;
}

void eRounder::StateSeek() {
    EnemyState = "Seek";
    if (Target) Aim(Traits.TurnSpeed);
    if (IsCommander()) {
        // The commander's wait grows only in steps where the mesh looks exactly along
        // `ToTargetDir`. Turning after a moving player pauses the count but does not reset it.
        if (Mesh->LocalRotation() * Vector3::Forward != ToTargetDir) return;
        Timer += StepLength;
        // Each action picks its successor in its Start function: an order sets 1, a guard sets 0
        // for a `Master` and 2 otherwise, and a charge sets 0. A `Master` therefore alternates
        // order and guard, while other commanders go order, guard, charge.
        if (CommanderAction == 0 && Timer > OrderWait) Enter(STATE(*this, StateCommand));
        else if (CommanderAction == 1 && Timer > ActionWait) Enter(STATE(*this, StateGuard));
        else if (CommanderAction == 2 && Timer > ActionWait) Enter(STATE(*this, StateChargeAttack));
        return;
    }
    Timer += StepLength;
    // A `Slave` matches neither branch and keeps facing the player until something else changes
    // its state.
    if (RobotMode == Mode::Fix && Timer > PoundWait) Enter(STATE(*this, StateGroundPound));
    else if (RobotMode == Mode::Normal && Timer > WalkWait) {
        // A pound sets `RounderAction` to 1 and a charge sets it back to 0, so a `Normal` robot
        // alternates the two attacks.
        if (RounderAction == 0) Enter(STATE(*this, StateFollowPlayer));
        else Enter(STATE(*this, StateChargeAttack));
    }
}

void eRounder::StateCommandStart() {
    Animate(4);
    StateEnd = Now() + CommandTime;
    StateSound = Now() + OrderCallTime;
    CommanderAction = 1;
}

void eRounder::StateCommand() {
    EnemyState = "Command";
    // The exchange lets the cry sound once, in the first step past `StateSound`, 1 second into the
    // 1.58 second call.
    if (Now() > StateSound && !std::exchange(PlayedSounds, true)) Cry(5);
    if (Now() <= StateEnd) return;
    // The commander leaves this state before the order goes out, and without a target no order is
    // sent.
    StandBy();
    PlayedSounds = false;
    if (Target) ManageSlaves("Command", {});
}

void eRounder::StateGuardStart() {
    Animate(5);
    StateEnd = Now() + GuardTime;
    StateSound = Now() + ShieldSoundTime;
    Blocking = true;
    CommanderAction = RobotMode == Mode::Master ? 0 : 2;
}

void eRounder::StateGuard() {
    EnemyState = "Guard";
    if (LostTarget()) return;
    TrackPlayer();
    Mesh->SetLocalRotation(SmoothFaceTarget(TargetPosition, Mesh->LocalRotation(), false, GuardTurnRate, true));
    if (Now() > StateSound && !std::exchange(PlayedSounds, true)) Cry(3);
    if (Now() <= StateEnd) return;
    PlayedSounds = false;
    StandBy();
}

// Lowers the shield here and not in `StateGuard`, because a guard can also end early, as when
// `BlocksHit` starts a stun.
void eRounder::StateGuardEnd() {
    Blocking = false;
    PlayedSounds = false;
}

void eRounder::StateMoveStart() {
    Animate(1);
    StateEnd = Now() + StrafeTime;
    // Three strafes in four go to the robot's right on average. The side is drawn once and held
    // for the whole strafe.
    MoveSwitch = Random().Value() < RightChance;
}

void eRounder::StateMove() {
    EnemyState = "Move";
    if (LostTarget()) return;
    TrackPlayer();
    const Vector3 toPlayer = TargetPosition - Position();
    // Within 6 units a retreat is added to the sideways motion. At 4 units, facing the player, 6
    // sideways and 6 backward combine to a speed of about 8.5; at 7 units only the sideways 6
    // remains.
    DistFromPlayer = Length(toPlayer) < CloseRange ? Normalized(toPlayer) * -StrafeSpeed : Vector3::Zero;
    Mesh->SetLocalRotation(FaceTarget(TargetPosition, Mesh->LocalRotation(), false, TurnSpeed));
    _Rigidbody->SetVelocity(SetMoveVel(Mesh->Right() * (MoveSwitch ? StrafeSpeed : -StrafeSpeed) + DistFromPlayer));
    if (Now() > StateEnd) StandBy();
}

void eRounder::StateMoveEnd() {
    // Makes the next ordered action a charge, whose end sets this back to 0.
    SlaveAction = 1;
    Halt();
}

void eRounder::StateFollowPlayerStart() { Animate(1); }

void eRounder::StateFollowPlayer() {
    EnemyState = "FollowPlayer";
    if (!Target || GetDistance() > GiveUpDistance) {
        // Dropping the target first means that the robot stands by with nobody to follow.
        Target = nullptr;
        Halt();
        return StandBy();
    }
    TrackPlayer();
    Mesh->SetLocalRotation(FaceTarget(TargetPosition, Mesh->LocalRotation(), false, TurnSpeed));
    Walk(FollowSpeed);
    if (GetDistance() < PoundRange) {
        // The pound never sets a velocity itself, so the walking speed has to be cleared before it
        // begins.
        Halt();
        Enter(STATE(*this, StateGroundPound));
    }
}

void eRounder::StateGroundPoundStart() {
    Animate(9);
    RounderAction = 1;
    StateEnd = Now() + PoundTime;
    SpawnedPound = false;
}

void eRounder::StateGroundPound() {
    EnemyState = "GroundPound";
    if (LostTarget()) return;
    if (Now() > StateEnd - PoundDelay && !SpawnedPound) {
        SpawnEffect(PoundFX, Position());
        SpawnedPound = true;
    }
    if (Now() > StateEnd) StandBy();
}

void eRounder::StateChargeAttackStart() {
    Animate(8);
    StateEnd = Now() + ChargeTime;
    TimeAfterCharge = 0;
    TimeBeforeCharge = Now() + ChargeWindUp;
    // Resets both cycles, since a commander and a `Normal` robot share this attack.
    RounderAction = CommanderAction = 0;
    StateSound = Now() + ChargeCryTime;
    PlayedSounds = false;
}

void eRounder::StateChargeAttack() {
    EnemyState = "ChargeAttack";
    if (LostTarget()) return;
    // The run starts after the 1 second wind-up and lasts 1.1 seconds, which at speed 12 covers
    // about 13 units. The remaining 0.9 seconds of the state go to turning back toward the player.
    const bool isRunning = Now() > TimeBeforeCharge && TimeAfterCharge < ChargeRun;
    if (Now() > TimeBeforeCharge) TimeAfterCharge += StepLength;
    if (!isRunning && Target) Aim(TurnSpeed);
    if (Now() > StateSound && !PlayedSounds) {
        Cry(3);
        PlayedSounds = true;
    }
    if (isRunning) {
        // `TimeAfterCharge` has already grown by one step here, so this holds only in the first
        // running step and the cry sounds once.
        if (TimeAfterCharge <= StepLength) Cry(4);
        // `Run` returning true ends the charge in a stun. The return keeps the `StandBy` below
        // from replacing that state.
        if (Run(ChargeSpeed)) return Enter(STATE(*this, StateCrashStuned));
    }
    if (Now() > StateEnd) StandBy();
}

void eRounder::StateChargeAttackEnd() {
    SlaveAction = 0;
    PlayedSounds = false;
    Halt();
}

} // namespace game
