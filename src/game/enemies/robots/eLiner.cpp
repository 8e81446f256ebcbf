/*
 * Drives squad robots through a cycle of driving, bombing and charging. ChaserAction and
 * SlaveAction hold the next step, and the Start of each attack already writes the one that
 * follows. In Normal the order is drive (0), bombs (1), charge (2), then drive again. A Master
 * chaser alternates between a command and bombs, while an eLiner outside Normal gets its turn
 * through StateFound when TriggerStateSwitch is set. StateSeek is where the robots that act by
 * themselves choose.
 */
#include "game/enemies/robots/eLiner.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

const EnemyTraits Liner{.Animations = {.Rest = 1, .Search = 1, .SearchTurn = 1, .SearchOn = 1, .Seek = 1, .Found = 6, .Walk = 1, .KnockBack = 8},
                        .GaugeOffset = 2,
                        .ParalysisHeight = 1.25f,
                        .TeleportOffset = {0, 1, 0},
                        .TurnSpeed = 1.5f,
                        .FoundPause = 1,
                        .RoamTime = 1.5f,
                        .KnockBackTime = 1.3f};

constexpr float SeekWait = 2.5f; ///< seconds in `Seek` before any action

constexpr float CommandTime = 0.95f;

constexpr float BombWindUp = 0.25f;
constexpr float VolleyTime = 0.5f;
constexpr float LeastBombPush = 3;
constexpr float MostBombPush = 12;

constexpr float DriveTime = 1.25f;
constexpr float DriveSpeed = 6;
constexpr float CloseRange = 6; ///< within which it drives across the line to the player, and is pushed away
constexpr float RightTurnChance = 0.75f;
constexpr float DriveTurnSpeed = 3;

constexpr float ChargeTime = 4;
constexpr float ChargeWindUp = 2;
constexpr float ChargeRun = 1.1f;
constexpr float ChargeSpeed = 12;
constexpr float ChargeTurnSpeed = 3;
constexpr float ChargeCryTime = 0.5f;

} // namespace

ENGINE_REGISTER(eLiner);

void eLiner::Register(ClassTable<eLiner>& table) {
    table.Base<SquadRobot>();
    table.Field("RobotMode", &eLiner::RobotMode);
    table.Field("EnemyType", &eLiner::EnemyType);
    table.Field("BombCannons", &eLiner::BombCannons);
    table.Field("BombPrefab", &eLiner::BombPrefab);
    table.Field("MoveSources", &eLiner::MoveSources);
    table.Field("RushSources", &eLiner::RushSources);
    table.ReadOnly("ChaserAction", &eLiner::ChaserAction);
    table.ReadOnly("LaunchedBombs", &eLiner::LaunchedBombs);
    table.ReadOnly("TimeBeforeCharge", &eLiner::TimeBeforeCharge);
    table.Method("StateRoamEnd", &eLiner::StateRoamEnd);
    table.Method("StateCommandStart", &eLiner::StateCommandStart);
    table.Method("StateShootBombsStart", &eLiner::StateShootBombsStart);
    table.Method("StateMoveStart", &eLiner::StateMoveStart);
    table.Method("StateMoveEnd", &eLiner::StateMoveEnd);
    table.Method("StateChargeAttackStart", &eLiner::StateChargeAttackStart);
    table.Method("StateChargeAttackEnd", &eLiner::StateChargeAttackEnd);
}

eLiner::eLiner() : SquadRobot(Liner) {}

// Rebuilds the list on each call, turning the active eLiner members into references to their base
// class.
List<Ref<SquadRobot>> eLiner::Squad() const {
    List<Ref<SquadRobot>> squad;
    for (const auto& member : ActiveSquad<eLiner>()) squad.emplace_back(member);
    return squad;
}

void eLiner::DropBelongings() {
    LoopedSound{MoveSources}.Stop();
    LoopedSound{RushSources}.Stop();
}

void eLiner::StateFoundStart() {
    SquadRobot::StateFoundStart();
    // Stops the robot, as it may have been roaming when it found the player.
    _Rigidbody->SetVelocity(Vector3::Zero);
    Cry(0);
}

void eLiner::StateFound() {
    EnemyState = "Found";
    if (Now() <= StateEnd) return;
    // An eLiner in Normal picks its own attacks in StateSeek, so it takes no orders here.
    const bool isOrdered = EnemyType == Type::eLiner && TriggerStateSwitch && RobotMode != Mode::Normal;
    if (!isOrdered) return Enter(STATE(*this, StateSeek));
    // Charging resets SlaveAction to 0 and driving sets it to 1, so one order after another
    // alternates between the two.
    if (SlaveAction != 0) Enter(STATE(*this, StateChargeAttack));
    else Enter(STATE(*this, StateMove));
}

void eLiner::StateSeekStart() {
    Animate(1);
    // Holds the time of entry here, not an end: StateSeek measures its wait from it.
    StateEnd = Now();
}

void eLiner::StateSeek() {
    EnemyState = "Seek";
    // Comes before the wait is checked, so the robot uses those 2.5 s to turn.
    Aim(Traits.TurnSpeed);
    if (Since(StateEnd) <= SeekWait) return;
    // Both sides are directions in the robot's own space. A chaser has to face the player before
    // it acts; an eLiner in Normal does not. Robots that match no branch below go on seeking.
    const bool faces = Mesh->LocalRotation() * Vector3::Forward == ToTargetDir;
    if (EnemyType == Type::eChaser && faces && RobotMode == Mode::Master) {
        if (ChaserAction == 0) Enter(STATE(*this, StateCommand));
        else Enter(STATE(*this, StateShootBombs));
    } else if (EnemyType == Type::eChaser && faces && RobotMode == Mode::Normal) {
        TakeAction(ChaserAction);
    } else if (EnemyType == Type::eLiner && RobotMode == Mode::Normal) {
        TakeAction(SlaveAction);
    }
}

// Any number other than 0 and 1 means the charge.
void eLiner::TakeAction(int action) {
    if (action == 0) Enter(STATE(*this, StateMove));
    else if (action == 1) Enter(STATE(*this, StateShootBombs));
    else Enter(STATE(*this, StateChargeAttack));
}

void eLiner::StateRoamStart() {
    SquadRobot::StateRoamStart();
    LoopedSound{MoveSources}.Play();
}

void eLiner::StateRoam() {
    EnemyState = "Roam";
    Walk(Traits.WalkSpeed);
    LoopedSound{MoveSources}.Keep();
    if (Now() > StateEnd) StandBy();
}

// The drive sound stops with the drive.
void eLiner::StateRoamEnd() { LoopedSound{MoveSources}.Stop(); }

void eLiner::StateCommandStart() {
    Animate(3);
    // Chosen on entry, so bombs come next even if the command is cut short.
    ChaserAction = 1;
    StateEnd = Now() + CommandTime;
}

void eLiner::StateCommand() {
    EnemyState = "Command";
    if (Now() <= StateEnd) return;
    StandBy();
    // The order goes out only if there is still a target after standing by.
    if (Target) ManageSlaves("Command", {});
}

void eLiner::StateShootBombsStart() {
    Animate(4);
    BombTime = Now() + BombWindUp;
    SlaveAction = 2;
    LaunchedBombs = false;
    StateEnd = Now() + VolleyTime;
    // In Normal the charge comes next; otherwise 0 leads a Master back to its command.
    ChaserAction = RobotMode == Mode::Normal ? 2 : 0;
    Cry(1, 2);
}

void eLiner::StateShootBombs() {
    EnemyState = "ShootBombs";
    if (LostTarget()) return;
    // Entered at 10, the cannons fire once after 10.25 and the state ends after 10.5.
    if (Now() > BombTime && !LaunchedBombs) {
        for (const Ref<SceneObject>& cannon : BombCannons) DeployBombs(*cannon);
        LaunchedBombs = true;
    }
    if (Now() > StateEnd) StandBy();
}

void eLiner::DeployBombs(const SceneObject& launcher) { LaunchBomb(BombPrefab, launcher, LeastBombPush, MostBombPush); }

void eLiner::StateMoveStart() {
    Animate(1);
    StateEnd = Now() + DriveTime;
    MoveSwitch = Random().Value() < RightTurnChance;
    LoopedSound{MoveSources}.Play();
    ChaserAction = SlaveAction = 1;
}

// Drives straight at the player from afar, and across the line to the player within CloseRange
// while being pushed away.
void eLiner::StateMove() {
    EnemyState = "Move";
    if (LostTarget()) return;
    TrackPlayer();
    const Vector3 toPlayer = TargetPosition - Position();
    const bool isClose = Length(toPlayer) < CloseRange;
    // A velocity despite its name. While the robot still faces a close player on level ground, the
    // push of -6 cancels the forward 6, so it hardly moves until it has turned aside.
    DistFromPlayer = isClose ? Normalized(toPlayer) * -DriveSpeed : Vector3::Zero;

    // Brought into the robot's own space because the mesh is turned by its local rotation.
    ToTargetDir = Normalized(Object().InverseTransformDirection(toPlayer).WithY(0));
    // A player straight above or below gives no direction, so the present rotation is kept.
    Quaternion goal = ToTargetDir == Vector3::Zero ? Mesh->LocalRotation() : LookRotation(ToTargetDir);
    if (isClose) goal = goal * Euler({0, MoveSwitch ? 90.0f : -90.0f, 0});
    Mesh->SetLocalRotation(RotateTowards(Mesh->LocalRotation(), goal, DriveTurnSpeed));

    _Rigidbody->SetVelocity(SetMoveVel(DistFromPlayer + Mesh->Forward() * DriveSpeed));
    LoopedSound{MoveSources}.Keep();
    if (Now() > StateEnd) StandBy();
}

void eLiner::StateMoveEnd() {
    LoopedSound{MoveSources}.Stop();
    _Rigidbody->SetVelocity(SetMoveVel(Vector3::Zero));
}

void eLiner::StateChargeAttackStart() {
    Animate(5);
    Animator->SetTrigger("On Attack");
    StateEnd = Now() + ChargeTime;
    StateSound = Now();
    // Begun at 10, the charge aims until 12, runs for about 1.1 s and ends after 14. At speed 12
    // the run covers about 13 units.
    TimeAfterCharge = 0;
    TimeBeforeCharge = Now() + ChargeWindUp;
    PlayedCry = PlayRushSound = false;
    SlaveAction = ChaserAction = 0;
}

void eLiner::StateChargeAttack() {
    EnemyState = "ChargeAttack";
    if (LostTarget()) return;
    const bool isRunning = Now() > TimeBeforeCharge && TimeAfterCharge < ChargeRun;
    if (Now() > TimeBeforeCharge) TimeAfterCharge += StepLength;
    // No aiming during the run: the direction is fixed when it starts, so the player can step out
    // of its way.
    if (!isRunning && Target) Aim(ChargeTurnSpeed);
    // Run returning true means a crash. The state is left at once, and the sounds and the end
    // check below are skipped.
    if (isRunning && Run(ChargeSpeed)) return Enter(STATE(*this, StateCrashStuned));

    if (Since(StateSound) > ChargeCryTime && !PlayedCry) {
        Cry(2);
        PlayedCry = true;
    }
    if (Since(StateSound) > ChargeWindUp) {
        // The first pass starts the loop and later ones keep it going. It lasts beyond the run,
        // until StateChargeAttackEnd.
        if (!std::exchange(PlayRushSound, true)) LoopedSound{RushSources}.Play();
        else LoopedSound{RushSources}.Keep();
    }
    if (Now() > StateEnd) StandBy();
}

// Covers a crash as well as a charge that ran its full time, so neither the sound nor the speed
// carries over into the next state.
void eLiner::StateChargeAttackEnd() {
    LoopedSound{RushSources}.Stop();
    _Rigidbody->SetVelocity(SetMoveVel(Vector3::Zero));
}

} // namespace game
