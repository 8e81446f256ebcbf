#include "engine/animation/Animator.h"
#include "game/characters/board/SnowBoard.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/PlayerEvents.h"

namespace game {

using namespace XJVLua::Snow_Board_Lua;

namespace {

constexpr Vector3 v_grav{0, -0.6f, 0};      ///< speed gained per step
constexpr float BoardFriction_Side = 0.13f; ///< the share of the sideways speed lost per step
constexpr float KeptOnLanding = 0.95f;
constexpr float SharpestKinkCosine = 0.3f;

constexpr float FullSteeringSpeed = 30; ///< at which the stick weighs as much as the heading
constexpr float LeastSteering = 0.25f;

constexpr float DashPushTime = 0.3f; ///< seconds
constexpr float DashLength = 0.8f;   ///< seconds
constexpr float DashPush = 0.75f * c_max_speed;
constexpr float UselessDashSpeed = c_max_speed / 1.15f; ///< from which a dash adds nothing

constexpr float CrashSpeed = 16; ///< up to this, a wall only nudges the board back
constexpr float NudgeSpeed = 2.5f;
constexpr float KeptInCrash = -0.25f;
constexpr float CrashLength = 0.65f; ///< seconds
constexpr float WobbleLength = 0.9f; ///< seconds

} // namespace

void SnowBoard::TakeVelocity(float share) {
    Speed = Velocity() * share;
    SetVelocity(Speed);
}

void SnowBoard::StateGroundStart() {
    PlayerState = "Ground";
    MaxRayLenght = NormalRayLength;
    Riding = Upright;
    JumpStrenght = c_jump_walk;
    TakeVelocity(KeptOnLanding);
}

void SnowBoard::StateGround() {
    PlayerState = "Ground";
    if (Dash) PlayAnimation("Dash", "On Dash");
    else if (Controls().AButton.Holding) PlayAnimation("Crouch", "On Crouch");
    else PlayAnimation("Board", "On Board");
    if (Dash) UpdateDash();

    LieOnSlope();
    Carve();
    Speed += Length(Speed) < c_max_speed ? GroundAcc() : -GroundAcc();
    Glide();
    CheckForWall();
    if (!IsGrounded()) Enter(STATE(*this, StateJump));
}

void SnowBoard::StateGroundEnd() {
    Animator->ResetTrigger("Additive Idle");
    Riding = Upright;
}

void SnowBoard::UpdateDash() {
    if (Since(DashTime) > DashPushTime && !std::exchange(EndDash, true)) {
        Shout(DashVoice);
        Speed += Forward() * Lerp(DashPush, 0, Length(Speed) / UselessDashSpeed);
        PlayerManager->PlayerEvents->CreateLandFXAndSound();
    }
    if (Since(DashTime) > DashLength) Dash = EndDash = false;
}

void SnowBoard::LieOnSlope() {
    PoseMesh();
    // Just past a lip, the probe of a board that points downhill finds the wall below. To lie on that would cost all
    // its speed.
    if (Dot(RaycastHit.Normal, Up()) > SharpestKinkCosine) AlignToGround();
    GroundRight = Right();
    GroundForward = Cross(GroundRight, Up());
}

/// Turns toward the stick, and leans the board into the turn: both the more, the faster it goes.
void SnowBoard::Carve() {
    const float steering = Max(BoardSpeed_Forward / FullSteeringSpeed, LeastSteering);
    const Vector3 heading = Normalized(GroundForward + TargetDirection * steering).WithY(0);
    const Vector3 lean = Vector3::Up + TargetDirection * (Length(Speed) / FullSteeringSpeed + LeastSteering);
    SetRotation(Slerp(Rotation(), LookRotation(heading, lean), StepLength * Riding.BoardDecel));
}

Vector3 SnowBoard::GroundAcc() const {
    return GroundForward * Dot(GroundForward, v_grav) + GroundRight * Dot(GroundRight, v_grav);
}

void SnowBoard::Glide() {
    BoardSpeed_Forward = Dot(Speed, GroundForward) * (1 - Riding.BoardFriction_Forward);
    const float sideways = Dot(Speed, GroundRight) * (1 - BoardFriction_Side);
    Speed = GroundForward * BoardSpeed_Forward + GroundRight * sideways;
    SetVelocity(Speed);
}

void SnowBoard::CheckForWall() {
    if (!FrontalCollision) return;

    // The probe sees the wall for some steps after a nudge, and a second one would turn the board back into it.
    if (Length(Speed) > CrashSpeed) Enter(STATE(*this, StateHurt));
    else if (BoardSpeed_Forward > 0) Speed = Normalized(Speed) * -NudgeSpeed;
}

/// Without steering, and held to half the usual speed.
void SnowBoard::Coast() {
    LockControls = true;
    LieOnSlope();
    if (Length(Speed) > c_max_speed / 2) Speed -= GroundAcc();
    Glide();
}

void SnowBoard::StateHurtStart() {
    PlayerState = "Hurt";
    HurtTime = Now();
    CryOut();
    TakeVelocity(KeptInCrash);
}

void SnowBoard::StateHurt() {
    PlayerState = "Hurt";
    Coast();
    PlayAnimation("Hurt", "On Hurt");
    if (Since(HurtTime) > CrashLength) Land();
    else if (!IsGrounded()) Enter(STATE(*this, StateJump));
}

void SnowBoard::StateHurtBoardStart() {
    PlayerState = "HurtBoard";
    HurtTime = Now();
    CryOut();
    TakeVelocity(KeptOnLanding);
}

void SnowBoard::StateHurtBoard() {
    PlayerState = "HurtBoard";
    PlayAnimation("Hurt Board", "On Hurt Board");
    Coast();
    if (Since(HurtTime) > WobbleLength) Enter(STATE(*this, StateGround));
    if (!IsGrounded()) Enter(STATE(*this, StateJump));
}

} // namespace game
