/*
 * Drives a character on a board. Each physics step leans the body, puts the rider on the ground,
 * turns the stick into a world direction and then runs the current state; each frame updates the
 * sounds and reads the buttons that charge a jump or start a dash. The board is an object of its
 * own, hung on the rider's board point while worn and turned into a loose physics body when
 * dropped. Its type, chosen when it is attached, also decides which ride loops are heard.
 */
#include "game/characters/board/SnowBoard.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/board/BoardFX.h"
#include "game/characters/board/SnowBoardEffects.h"
#include "game/core/audio/Sounds.h"
#include "game/core/input/GameInput.h"
#include "game/core/stage/StageManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Snow_Board_Lua;

namespace {

const List<Name> OwnStates{"SlowFall", "HurtBoard", "RampJump", "Grinding"};
// A state left out, such as "Jump" or "RampJump", moves freely, because SnapToGround skips it.
const List<Name> SnappedStates{"Ground", "Hurt", "HurtBoard", "Death", "FallDeath", "DrownDeath", "Talk", "DashPanel"};

constexpr float BoardOffset = 0.025f; ///< ahead of its point
constexpr float DroppedSpeedShare = 1.1f;
constexpr float DashInterval = 1; ///< seconds

constexpr float SwayPerSpeed = 1.5f; ///< degrees
constexpr float QuietestRide = 0.1f;

// The volumes of the ride loops at top speed.
constexpr float SnowVolume = 0.9f;
constexpr float SnowCarveVolume = 0.75f;
constexpr float MetalVolume = 0.7f;

// Per second.
constexpr float SwayRate = 6;
constexpr float SteeringPoseRate = 5;
constexpr float RideSoundRate = 5;
constexpr float AirSoundRate = 2;

} // namespace

ENGINE_REGISTER(SnowBoard);
ENGINE_REGISTER(SnowBoardEffects);

void SnowBoard::Register(ClassTable<SnowBoard>& table) {
    table.Base<CharacterBase>();
    table.Field("SnowBoardEffects", &SnowBoard::SnowBoardEffects);
    table.Field("BoardPoint", &SnowBoard::BoardPoint);
    table.Field("MetalBoardObj", &SnowBoard::MetalBoardObj);
    table.Field("SnowBoardObj", &SnowBoard::SnowBoardObj);
    table.Field("WindSounds", &SnowBoard::WindSounds);
    table.Field("MetalSources", &SnowBoard::MetalSources);
    table.Field("SnowSources", &SnowBoard::SnowSources);
    table.Field("AirSource", &SnowBoard::AirSource);
    table.ReadOnly("BoardType", &SnowBoard::BoardType);
    table.ReadOnly("Speed", &SnowBoard::Speed);
    table.ReadOnly("JumpStrenght", &SnowBoard::JumpStrenght);
    table.ReadOnly("IsOnRamp", &SnowBoard::IsOnRamp);
    table.ReadOnly("RampVelocity", &SnowBoard::RampVelocity);
    table.ReadOnly("Dash", &SnowBoard::Dash);
    table.ReadOnly("Board", &SnowBoard::Board);
    table.ReadOnly("BoardSpeed_Forward", &SnowBoard::BoardSpeed_Forward);
    table.ReadOnly("JumpMaxSpeed", &SnowBoard::JumpMaxSpeed);
    table.ReadOnly("GroundForward", &SnowBoard::GroundForward);
    table.ReadOnly("GroundRight", &SnowBoard::GroundRight);
    table.ReadOnly("EndDash", &SnowBoard::EndDash);
    table.ReadOnly("DashTime", &SnowBoard::DashTime);
    table.ReadOnly("HurtTime", &SnowBoard::HurtTime);
    table.ReadOnly("Direction", &SnowBoard::Direction);
    table.ReadOnly("RampTime", &SnowBoard::RampTime);
    table.ReadOnly("RampRate", &SnowBoard::RampRate);
    table.ReadOnly("RampBPower_Rate", &SnowBoard::RampBPower_Rate);
    table.ReadOnly("RampJumpTime", &SnowBoard::RampJumpTime);
    table.Method("ManageBoard", &SnowBoard::ManageBoard);
    table.Method("UseSnowBoard", &SnowBoard::UseSnowBoard);
    table.Method("StateGroundEnd", &SnowBoard::StateGroundEnd);
    table.Method("StateHurtBoardStart", &SnowBoard::StateHurtBoardStart);
    table.Method("StateJumpStart", &SnowBoard::StateJumpStart);
    table.Method("StateRampJumpStart", &SnowBoard::StateRampJumpStart);
}

void SnowBoard::OnCreated() {
    PlayerBase::OnCreated();
    PlayerManager->snow_board = *this;
    MaxRayLenght = NormalRayLength;
    PlayerName = c_player_name;
    PlayerNameShort = c_player_name_short;
    WalkSpeed = c_min_speed;
    TopSpeed = c_max_speed;
    GrindSpeedOrg = c_grind_speed_org;
    GrindAcc = c_grind_acc;
    GrindSpeedMax = c_grind_speed_max;
}

void SnowBoard::StartPlayer(bool talkStart) {
    ManageBoard(true);
    CharacterBase::StartPlayer(talkStart);
}

void SnowBoard::SetUIGauge() { HUD->CloseGauge(); }

bool SnowBoard::HasState(Name stateName) const {
    // The names in OwnStates add to those of the base and take none away.
    return CharacterBase::HasState(stateName) || OwnStates.Contains(stateName);
}

bool SnowBoard::IsInvulnerable(int hurtType) const {
    return PlayerState == "HurtBoard" || CharacterBase::IsInvulnerable(hurtType);
}

void SnowBoard::ManageBoard(bool addBoard) {
    // Asking twice is harmless: a worn board is not replaced, and without one there is nothing to
    // drop.
    if (addBoard && !Board) AttachBoard();
    else if (!addBoard && Board) DropBoard();
}

void SnowBoard::AttachBoard() {
    // UpdateSound reads this type too, so the board and its ride loops always match.
    BoardType = StageManager->_Stage == StageManager::Stage::rqf ? Type::Snow : Type::Metal;
    const Vector3 place = BoardPoint->Position() + BoardPoint->Forward() * BoardOffset;
    Board =
        Instantiate(BoardType == Type::Snow ? SnowBoardObj : MetalBoardObj, place, BoardPoint->Rotation(), BoardPoint);
    // Both templates need a BoardFX, which learns through this manager whether the rider is on the
    // ground.
    Board->GetComponent<BoardFX>()->PM = PlayerManager;
}

void SnowBoard::DropBoard() {
    // Board is emptied at once, so a later ManageBoard(true) attaches a new one while this one
    // slides away.
    const auto dropped = std::exchange(Board, nullptr);
    dropped->SetParent(nullptr);
    dropped->GetComponent<Collider>()->SetEnabled(true);

    // Only now, since a body is drawn between its physics steps, and the board had to keep to the animated feet.
    RigidBody& body = *dropped->AddComponent<RigidBody>();
    body.Continuous = true;
    // A rider at 20 units per second lets go of a board doing 22, so it slides ahead of the feet.
    body.SetVelocity(Velocity() * DroppedSpeedShare);
}

void SnowBoard::PhysicsTick() {
    PlayerBase::PhysicsTick();
    UpdateMesh(SwayRate);
    SnapToGround();

    // The stick is read whatever holds the rider, but the camera goes by this flag, and so it must not stay set.
    LockControls = false;
    TargetDirection = FromToRotation(Up(), Vector3::Up) * StickDirection(); // level, whatever the slope
    // Comes last so that the state sees this step's TargetDirection, and so that a lock it sets
    // holds until the next step clears the flag.
    RunState();
}

void SnowBoard::FrameTick() {
    PlayerBase::FrameTick();
    UpdateSound();
    // Repeated here because frames and physics steps do not coincide, and the rider would
    // otherwise be placed only on the steps.
    SnapToGround();
    if (AcceptsInput()) ReadInput(Controls());
}

void SnowBoard::SnapToGround() {
    if (SnappedStates.Contains(PlayerState)) PositionToPoint();
}

void SnowBoard::ReadInput(const GameInput& input) {
    // Taken before the jump, which may change the state, so the dash test below still goes by
    // where the rider was when the frame's input was read.
    const bool isOnRail = PlayerState == "Grinding";
    if (PlayerState != "Ground" && !isOnRail) return;

    if (input.AButton.Holding) {
        Riding = Crouched;
        // The charge builds while the button is held and stops growing at c_jump_run.
        JumpStrenght = Min(JumpStrenght + l_base_jump, c_jump_run);
    }
    if (input.AButton.Released) Jump(isOnRail);
    // The interval runs from the start of the last dash, and a dash still under way blocks a new
    // one however long it lasts.
    if (!isOnRail && input.XButton.Pressed && !Dash && Since(DashTime) > DashInterval) {
        DashTime = Now();
        Dash = true;
    }
}

void SnowBoard::UpdateAnimations() {
    PlayerBase::UpdateAnimations();
    // A dash eases the steering pose back to the middle, just as SwayAngle drops the lean.
    const float goal = Dash ? 0 : Controls().LeftStick.X;
    Animator->SetFloat("Steering", Lerp(Animator->GetFloat("Steering"), goal, DeltaTime() * SteeringPoseRate));
}

float SnowBoard::SwayAngle() const {
    if (PlayerState != "Ground" || Dash) return 0;
    // A full stick to the right at 20 units per second asks for -30 degrees, if c_max_speed is no
    // lower. Beyond that speed the lean grows no further, and UpdateMesh eases toward the result.
    return -Dot(TargetDirection, Right()) * Min(Length(Speed), c_max_speed) * SwayPerSpeed;
}

void SnowBoard::UpdateSound() const {
    const bool isCarving = Controls().LeftStick.X != 0;
    const bool isCrouching = Controls().AButton.Holding;
    if (BoardType == Type::Snow) {
        // Exactly one of the two loops has a goal above 0, so starting or ending a carve
        // cross-fades them.
        UpdateRideLoop(*SnowSources[0], !isCarving, SnowVolume);
        UpdateRideLoop(*SnowSources[1], isCarving, SnowCarveVolume);
    } else {
        UpdateRideLoop(*MetalSources[0], !isCarving && !isCrouching, MetalVolume);
        UpdateRideLoop(*MetalSources[1], isCarving && !isCrouching, MetalVolume);
        // Crouching silences both other metal loops, even while carving.
        UpdateRideLoop(*MetalSources[2], isCrouching, MetalVolume);
    }
    // Fades more slowly than the ride loops, and is heard only in the two jumping states, not in
    // every airborne one.
    FadeVolume(*AirSource, PlayerState.IsAnyOf("Jump", "RampJump") ? 1 : 0, AirSoundRate);
}

void SnowBoard::UpdateRideLoop(AudioSource& loop, bool isHeard, float loudest) const {
    // Off the ground a loop is cut at once; on it, changes fade. At half of top speed a metal loop
    // aims for 0.4, midway between 0.1 and 0.7.
    if (PlayerState != "Ground") loop.Volume = 0;
    else FadeVolume(loop, isHeard ? Lerp(QuietestRide, loudest, BodySpeed() / c_max_speed) : 0, RideSoundRate);
}

} // namespace game
