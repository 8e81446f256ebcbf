/*
 * Runs the slow fall, the pause for talking and the pose at the goal, together with helpers for
 * moving in the air and standing still. Each state has a start method that records its moment, and
 * a step method that sets speed and velocity and decides when to move on. Slow fall ends on
 * walkable ground or after its time, talk ends after its time, and the result state does not leave
 * by itself.
 */
#include "game/player/PlayerBase.h"

#include "engine/Physics.h"
#include "engine/audio/AudioSource.h"
#include "game/core/stage/PlayerGoal.h"
#include "game/core/stage/StageManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/effects/PlayerEvents.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {
namespace {

constexpr float SlowFallSeconds = 1;
constexpr float SlowFallTopSpeed = 2 * Gravity; ///< downward
constexpr float TalkSeconds = 1;

constexpr float SlowFallBrakeRate = 10; ///< per second, toward twice the walking speed

} // namespace

/// A body that something has stopped dead keeps the velocity that it was carrying.
void PlayerBase::SteerAirVelocity(Vector3 heading) {
    // The level part is replaced by the heading, while the fall speed is kept.
    if (CanSteerInAir()) AirVelocity = (heading * CurSpeed).WithY(AirVelocity.y);
}

void PlayerBase::ApplyAirVelocity() {
    PoseMesh();
    SetVelocity(AirVelocity);
    // This reads the body's velocity back, so it has to follow SetVelocity. Against a wall it
    // turns the fall along the surface.
    DoWallNormal();
}

void PlayerBase::StandStill() {
    LockControls = true;
    SetVelocity(Vector3::Zero);
    PoseMesh();
    AlignToGround();
}

void PlayerBase::StateSlowFallStart() {
    SetState("SlowFall");
    // The fall starts level, whatever climb or drop the player arrived with.
    AirVelocity = Velocity().WithY(0);
    SlowFallSpeed = Max(2 * WalkSpeed, CurSpeed);
    SetVelocity(AirVelocity);
    SlowFallTime = Now();
}

void PlayerBase::StateSlowFall() {
    SetState("SlowFall");
    PlayAnimation("Air Falling", "On Air Fall");
    // A step of 0.02 seconds closes a fifth of the gap, so 30 heading for 10 becomes 26. CurSpeed
    // has to follow, because SteerAirVelocity scales the heading by it.
    CurSpeed = SlowFallSpeed = Lerp(SlowFallSpeed, 2 * WalkSpeed, StepLength * SlowFallBrakeRate);
    SteerAirVelocity(Forward());
    AirVelocity.y = Lerp(AirVelocity.y, -SlowFallTopSpeed, StepLength);
    TurnUpright();
    ApplyAirVelocity();

    if (IsOnWalkableGround()) {
        SetMachineState("StateGround");
        PlayerManager->PlayerEvents->CreateLandFXAndSound();
    }
    if (Since(SlowFallTime) > SlowFallSeconds) SetMachineState("StateAir");
}

void PlayerBase::StateTalkStart() {
    SetState("Talk");
    TalkTime = Now();
    LockControls = true;
    PlayAnimation("Talk Start", "On Talk");
    Camera->ChangeState(PlayerCamera::State::Talk);
}

void PlayerBase::StateTalk() {
    SetState("Talk");
    CurSpeed = 0;
    StandStill();
    if (Since(TalkTime) > TalkSeconds) {
        Camera->OnPlayerTalkEnd();
        SetMachineState("StateGround");
    } else if (Camera->CameraState != PlayerCamera::State::Talk) {
        // If the camera has left its talk state before the time is up, it is put back.
        Camera->ChangeState(PlayerCamera::State::Talk);
    }
}

void PlayerBase::OnGoalRing(Ref<game::PlayerGoal> goal) {
    // StandAtGoal reads this, so it must be set before the result state begins.
    PlayerGoal = goal;
    if (PlayerVoice) PlayerVoice->Play(VoiceGroup::Goal, false, false);
    StageManager->BGMPlayer->Stop();
    HUD->ShowResultsScreen(*this);
    StateMachine->ChangeState(STATE(*this, StateResult));
}

void PlayerBase::StateResultStart() {
    SetState("Result");
    PlayAnimation("GoalPose Start", "On Results");
    ResultTime = Now();
    StandAtGoal();
}

void PlayerBase::StateResult() {
    SetState("Result");
    LockControls = true;
    CurSpeed = 0;
    // Repeated in each step, so the player keeps to the goal's pose even if the goal moves.
    StandAtGoal();
    SetVelocity(Vector3::Zero);
}

void PlayerBase::StandAtGoal() {
    Object().SetPose(PlayerGoal->Position() + Up() * StandingHeight, PlayerGoal->Rotation());
    SnapMesh();
}

} // namespace game
