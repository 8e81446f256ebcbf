/*
 * Drives the camera in two loops. The physics step runs the current state, then limits how far the
 * rig may fall behind and keeps it out of walls. The frame step turns the rig and eases the follow
 * distance, the height allowances and, for the high-speed character, the field of view. State
 * changes here go through `ChangeState`, which finds the step in a table ordered like `State`.
 * `OnStarted` has to come first, because it chooses `SetDistance`, from which the later distance
 * goals and the reach are worked out.
 */
#include "game/player/camera/PlayerCamera.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/core/flow/GameManager.h"
#include "game/core/input/GameInput.h"
#include "game/core/stage/StageManager.h"
#include "game/effects/camera/CameraEffects.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/CameraStyle.h"

namespace game {
namespace {

/// The sections that the high-speed character runs, each with its own follow distance, to which `CloseDistance` is
/// added. A character on foot who runs one of them is followed at the usual distance: without that addition he would
/// fill a third of the screen.
struct FastSection {
    StageManager::Stage Stage;
    StageManager::Section Section;
    float Distance;
};
constexpr FastSection FastSections[] = {
    {StageManager::Stage::hqz, StageManager::Section::B, 3.5f},
    {StageManager::Stage::gvt, StageManager::Section::E, 1.25f},
    {StageManager::Stage::nzx, StageManager::Section::B, 6},
    {StageManager::Stage::mjb, StageManager::Section::C, 2.5f},
};

/// Above this speed the camera closes in on the high-speed character and widens its view.
constexpr float RushSpeed = 85;
constexpr float RushWidening = 20; ///< degrees

// Shares of the way to a goal, per second.
constexpr float EaseRate = 2.5f;
constexpr float SlowEaseRate = 1;

// Added to the goals of the high-speed character and the board, and the whole goal for a shrunk
// player.
constexpr float CloseDistance = 1.5f;
constexpr float WallAllowance = 0.5f; ///< units above or below the target while the player runs on a wall
constexpr float WallEaseRate = 0.5f;  ///< per second, toward `WallAllowance`
constexpr float JumpLagShare = 0.15f; ///< of the allowance below, so that a jump is followed closely

// Shares of the follow distance, to which `CloseDistance` is added.
constexpr float RushDistanceShare = 0.1f;
constexpr float BoardDistanceShare = 0.625f;

constexpr int AfterPlayer = 100; ///< the tick priority

// The farthest that a following or fading camera may fall behind: a share of the follow distance, and a margin. A
// fade that starts from a standing view would otherwise be left far behind a fast runner.
constexpr float ReachShare = 2;
constexpr float ReachMargin = 3;

/// The share of the usual allowance by which the camera may lag below a player in that state.
float LagBelow(Name playerState) {
    // With an `Altitude` of 2, the camera may sink 2 units below a running player, 0.3 below a
    // jumping one and not at all in "Orca".
    if (playerState == "Orca") return 0;
    const bool isJumping =
        playerState.IsAnyOf("Jump", "AfterHoming", "BoundAttack", "Homing", "Fly", "AerialTailSwipe");
    return isJumping ? JumpLagShare : 1;
}

} // namespace

ENGINE_REGISTER(PlayerCamera);

void PlayerCamera::Register(ClassTable<PlayerCamera>& table) {
    table.Priority(AfterPlayer);
    table.Field("StateMachine", &PlayerCamera::StateMachine);
    table.Field("Camera", &PlayerCamera::Camera);
    table.Field("SkyboxCamera", &PlayerCamera::SkyboxCamera);
    table.Field("OutlineCamera", &PlayerCamera::OutlineCamera);
    table.Field("CameraEffects", &PlayerCamera::CameraEffects);
    table.Field("Animator", &PlayerCamera::Animator);
    table.Field("layerMask", &PlayerCamera::layerMask);

    table.ReadOnly("CameraState", &PlayerCamera::CameraState);
    table.ReadOnly("parameters", &PlayerCamera::parameters);
    table.ReadOnly("IsOnEvent", &PlayerCamera::IsOnEvent);
    table.ReadOnly("IsMachSpeed", &PlayerCamera::IsMachSpeed);
    table.ReadOnly("MultDistance", &PlayerCamera::MultDistance);
    table.ReadOnly("Distance", &PlayerCamera::Distance);
    table.ReadOnly("DistanceToTarget", &PlayerCamera::DistanceToTarget);
    table.ReadOnly("SetDistance", &PlayerCamera::SetDistance);
    table.ReadOnly("UncancelableEvent", &PlayerCamera::UncancelableEvent);
    table.ReadOnly("Altitude", &PlayerCamera::Altitude);
    table.ReadOnly("AltitudeMultpUp", &PlayerCamera::AltitudeMultpUp);
    table.ReadOnly("AltitudeMultpDown", &PlayerCamera::AltitudeMultpDown);
    table.ReadOnly("RightStickX", &PlayerCamera::RightStickX);
    table.ReadOnly("RightStickY", &PlayerCamera::RightStickY);
    table.ReadOnly("UpAltitude", &PlayerCamera::UpAltitude);
    table.ReadOnly("DownAltitude", &PlayerCamera::DownAltitude);
    table.ReadOnly("LeftStickX", &PlayerCamera::LeftStickX);
    table.ReadOnly("LeftStickY", &PlayerCamera::LeftStickY);
    table.ReadOnly("TalkCamHeight", &PlayerCamera::TalkCamHeight);
    table.ReadOnly("TalkCamDist", &PlayerCamera::TalkCamDist);
    table.ReadOnly("CinematicTime", &PlayerCamera::CinematicTime);
    table.ReadOnly("ObjectEventTime", &PlayerCamera::ObjectEventTime);
    table.ReadOnly("CineTime", &PlayerCamera::CineTime);
    table.ReadOnly("ObjEvtTime", &PlayerCamera::ObjEvtTime);
    table.ReadOnly("EventFadeTime", &PlayerCamera::EventFadeTime);

    // The state machine announces a change by "Start" and "End" messages, so those methods are
    // listed here by name. Only `Cinematic` and `ObjectEvent` have an "End" to undo something on
    // leaving.
    table.Method("ResetCameraTouch", &PlayerCamera::ResetCameraTouch);
    table.Method("StateNormalStart", &PlayerCamera::StateNormalStart);
    table.Method("StateTalkStart", &PlayerCamera::StateTalkStart);
    table.Method("StateFirstPersonStart", &PlayerCamera::StateFirstPersonStart);
    table.Method("StateCinematicStart", &PlayerCamera::StateCinematicStart);
    table.Method("StateCinematicEnd", &PlayerCamera::StateCinematicEnd);
    table.Method("StateObjectEventStart", &PlayerCamera::StateObjectEventStart);
    table.Method("StateObjectEventEnd", &PlayerCamera::StateObjectEventEnd);
    table.Method("StateEventFadeInStart", &PlayerCamera::StateEventFadeInStart);
    table.Method("StateEventBFadeInStart", &PlayerCamera::StateEventBFadeInStart);
    table.Method("StateEventCFadeInStart", &PlayerCamera::StateEventCFadeInStart);
    table.Method("StateEventStart", &PlayerCamera::StateEventStart);
    table.Method("StateEventFadeOutStart", &PlayerCamera::StateEventFadeOutStart);
    table.Method("StateEventCFadeOutStart", &PlayerCamera::StateEventCFadeOutStart);
    table.Method("StateEventDFadeOutStart", &PlayerCamera::StateEventDFadeOutStart);
    table.Method("StateDeathStart", &PlayerCamera::StateDeathStart);
}

void PlayerCamera::ChangeState(State next) { StateMachine->ChangeState(StepOf(next)); }

StateMachine::PlayerState PlayerCamera::StepOf(State state) {
    // In the order of `State`.
    const game::StateMachine::PlayerState steps[] = {
        STATE(*this, StateNormal),       STATE(*this, StateTalk),          STATE(*this, StateFirstPerson),
        STATE(*this, StateCinematic),    STATE(*this, StateObjectEvent),   STATE(*this, StateEventFadeIn),
        STATE(*this, StateEventBFadeIn), STATE(*this, StateEventCFadeIn),  STATE(*this, StateEvent),
        STATE(*this, StateEventFadeOut), STATE(*this, StateEventCFadeOut), STATE(*this, StateEventDFadeOut),
        STATE(*this, StateDeath)};
    // The enum value is the index: `State::Event` is 8 and picks the ninth entry. A new state
    // needs its entry at the same place in the table, or later states would get the wrong step.
    return steps[static_cast<int>(state)];
}

void PlayerCamera::OnStarted() {
    SetFieldOfView(CameraStyle::Chosen().FieldOfView);
    SetDistance = CameraStyle::Chosen().Distance;
    for (const FastSection& fast : FastSections) {
        if (StageManager->_Stage != fast.Stage || StageManager->StageSection != fast.Section) continue;
        // Without a player the section still counts as fast. A player who is known to be another
        // character keeps the style's distance, and `IsMachSpeed` stays false.
        if (PlayerBase && !FollowsFastCharacter()) continue;
        SetDistance = fast.Distance;
        IsMachSpeed = true;
    }
    // Starts at the chosen length instead of growing from 0. In a fast section with 3.5, the frame
    // steps then ease it on to 3.5 + 1.5 = 5.
    Distance = SetDistance;
    StateMachine->Initialize(StepOf(State::Normal));
}

void PlayerCamera::PhysicsTick() {
    StateMachine->UpdateStateMachine();
    ReadSticks();
    IsOnEvent = CameraState == State::Talk || CameraState == State::FirstPerson || CameraState == State::Cinematic;
    // The reach comes before the walls, because pulling the rig closer can put it inside one. The
    // wall check must have the last word on the position.
    KeepWithinReach();
    KeepOutOfWalls();
}

void PlayerCamera::FrameTick() {
    UpdateCameraForward();
    UpdateDistance();
    UpdateAltitude();
    if (FollowsFastCharacter()) UpdateFieldOfView();
}

void PlayerCamera::OnPlayerDeath() { ChangeState(State::Death); }

void PlayerCamera::OnPlayerTalkEnd() { CutToFollow(); }

void PlayerCamera::CutToFollow() {
    ChangeState(State::Normal);
    // The move follows the state change, so it overrides any position that the start of `Normal`
    // may set. The next frame step turns the camera to the target.
    MoveBehindPlayer();
}

void PlayerCamera::KeepWithinReach() {
    const bool follows = CameraState == State::Normal || CameraState == State::EventFadeIn ||
                         CameraState == State::EventCFadeIn || CameraState == State::EventFadeOut ||
                         CameraState == State::EventCFadeOut || CameraState == State::EventDFadeOut;
    // For a follow distance of 7 the reach is 2 * 7 + 3 = 17 units, or 31 with `MultDistance`. The
    // offset keeps its direction and only its length is cut. It can't be zero when normalized,
    // since the reach is at least 3. States left out of `follows`, such as `Event` and
    // `EventBFadeIn`, may stand farther away.
    const Vector3 offset = Position() - Target->Position();
    const float reach = ReachShare * CamDistance() + ReachMargin;
    if (follows && SquaredLength(offset) > Square(reach)) SetPosition(Target->Position() + Normalized(offset) * reach);
}

float PlayerCamera::CamDistance() const { return MultDistance ? 2 * SetDistance : SetDistance; }

bool PlayerCamera::FollowsFastCharacter() const { return PlayerBase->Is(PlayerBase::Prefab::varko_fast); }

// Uses the eased `Distance`, not its goal, so a reset doesn't jump to a length that the follow
// hasn't reached yet.
void PlayerCamera::MoveBehindPlayer() { SetPosition(Target->Position() - PlayerBase->Forward() * Distance); }

void PlayerCamera::Face(Vector3 point) { Object().SetForward(Normalized(point - Position())); }

void PlayerCamera::ResetCameraTouch() {
    if (CameraState == State::Normal && !GameManager::IsPaused() && Controls().LeftTrigger.Pressed) {
        MoveBehindPlayer();
    }
    // Runs after the possible move, so that the camera faces the target from its new place within
    // the same frame.
    if (CameraState == State::Normal || CameraState == State::FirstPerson) Face(Target->Position());
}

void PlayerCamera::UpdateCameraForward() {
    if (CameraState == State::Event) UpdateEventLook();
    else if (CameraState == State::Death) Face(Target->Position());
    else ResetCameraTouch();
}

void PlayerCamera::UpdateDistance() {
    float goal = CamDistance();
    float rate = EaseRate;
    if (FollowsFastCharacter()) {
        const bool isRushing = PlayerBase->CurSpeed > RushSpeed;
        // With a `SetDistance` of 3.5 the goal is 5, and 3.5 * 0.1 + 1.5 = 1.85 while rushing. A
        // speed of exactly 85 isn't a rush yet.
        goal = goal * (isRushing ? RushDistanceShare : 1) + CloseDistance;
        rate = isRushing ? SlowEaseRate : EaseRate;
    } else if (PlayerBase->Is(PlayerBase::Prefab::snow_board)) {
        // With a `SetDistance` of 7 the goal is 7 * 0.625 + 1.5 = 5.875 on the ground and 8.5 in
        // the air or outside `Normal`.
        goal =
            goal * (PlayerBase->IsGrounded() && CameraState == State::Normal ? BoardDistanceShare : 1) + CloseDistance;
        rate = SlowEaseRate;
    } else if (PlayerBase->IsShrunk()) {
        // Reached only by characters that match neither case above, so shrinking doesn't shorten
        // the distance for those two.
        goal = CloseDistance;
    }
    // Moves a share of the remaining way: at 60 frames per second, a rate of 2.5 covers about 4%
    // of it in each frame.
    Distance = Lerp(Distance, goal, DeltaTime() * rate);
}

void PlayerCamera::UpdateAltitude() {
    Altitude = CameraStyle::Chosen().Altitude;
    const Name playerState = PlayerBase->GetState();
    const float ease = DeltaTime() * EaseRate;
    // Relies on the order of `State`: the range takes in every event fade and `Event` itself, but
    // not `ObjectEvent`. The allowances are set at once here, and ease back after the event.
    if (CameraState >= State::EventFadeIn && CameraState <= State::EventDFadeOut) {
        UpAltitude = IsMachSpeed ? 1 : 2;
        DownAltitude = 1;
    } else if (IsMachSpeed) {
        // The allowance below shrinks to nothing, so at high speed the camera settles no lower
        // than its target.
        UpAltitude = Lerp(UpAltitude, 0, ease);
        DownAltitude = 1;
    } else {
        UpAltitude = Lerp(UpAltitude, LagBelow(playerState), ease);
        DownAltitude = Lerp(DownAltitude, playerState == "Orca" ? 0 : 1, ease);
    }

    if (!IsMachSpeed && PlayerBase->IsOnWall && playerState != "Path") {
        // Dividing by `Altitude` makes the allowance half a unit in every style: 0.25 * 2 or 0.125
        // * 4.
        AltitudeMultpUp = Lerp(AltitudeMultpUp, WallAllowance / Altitude, DeltaTime() * WallEaseRate);
        AltitudeMultpDown = Lerp(AltitudeMultpDown, WallAllowance / Altitude, DeltaTime() * WallEaseRate);
    } else {
        // `UpAltitude` and `DownAltitude` go on easing during a wall run, so leaving the wall
        // takes up their current values at once, with no slow return.
        AltitudeMultpUp = UpAltitude;
        AltitudeMultpDown = DownAltitude;
    }
}

void PlayerCamera::UpdateFieldOfView() {
    const float base = CameraStyle::Chosen().FieldOfView;
    // The result screen drops any widening at once instead of easing it away.
    if (StageManager->StageState == game::StageManager::State::Result) return SetFieldOfView(base);
    const bool isRushing = PlayerBase->CurSpeed > RushSpeed;
    const float goal = isRushing ? base + RushWidening : base;
    // Widening runs at the slow rate and narrowing at the faster one. A base of 45 degrees goes to
    // 65 in a rush.
    SetFieldOfView(Lerp(Camera->FieldOfView, goal, DeltaTime() * (isRushing ? SlowEaseRate : EaseRate)));
}

void PlayerCamera::SetFieldOfView(float degrees) {
    // All lenses get the same angle, or the sky and the outlines would no longer line up with the
    // scene. Unset ones are skipped.
    for (const auto& lens : {Camera, SkyboxCamera, OutlineCamera}) {
        if (lens) lens->FieldOfView = degrees;
    }
}

} // namespace game
