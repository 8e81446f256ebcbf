/*
 * Runs the kick, the slide, the stop that can follow them and the trick jump, each as a state with
 * a start method and a step method. The kick and the slide copy CurSpeed into a speed of their own
 * on entry, change that copy in each step and write it back before MoveAlongGround uses it. Both
 * end in StateGround, or in StopAndGetUp when the body has been brought to a halt.
 */
#include "engine/animation/Animator.h"
#include "game/characters/moves/DashCharacter.h"

namespace game {
namespace {

constexpr float KickLength = 0.6f; ///< seconds
constexpr float KickRadius = 0.9f;
constexpr float KickForce = 20; ///< on top of the kick's own speed
constexpr float RestingSpeed = 0.1f;

constexpr float SlopeGain = 0.5f;    ///< speed gained per step, straight downhill
constexpr float FastestSlide = 1.5f; ///< times the running speed

constexpr float TrickLiftTime = 0.5f; ///< seconds

} // namespace

void DashCharacter::StateKickStart() {
    PlayerState = "Kick";
    KickTime = Now();
    FirstKickSpeed = CurSpeed;
    Shout(KickVoice);
}

void DashCharacter::StateKick() {
    PlayerState = "Kick";
    PlayAnimation("Kick Attack", "On Kick Attack");
    // With no direction held, the kick sheds one full running speed per second, so a kick begun at
    // that speed still has about 40 percent of it after its 0.6 seconds. With a direction held it
    // keeps the speed it began with.
    if (FirstKickSpeed <= 0) FirstKickSpeed = 0;
    else if (TargetDirection == Vector3::Zero) FirstKickSpeed -= Tuning.c_run_speed_max * StepLength;
    CurSpeed = FirstKickSpeed;
    MoveAlongGround();
    // The sphere sits at the feet, a standing height below the body's origin. A kick at speed 10
    // strikes with a force of 10 + 20 = 30.
    AttackSphere(Position() - Up() * StandingHeight, KickRadius, Forward() * (CurSpeed + KickForce), 1);
    PoseMesh();
    AlignToGround();

    if (Since(KickTime) > KickLength || !IsGrounded() || FrontalCollision) {
        if (BodySpeed() <= RestingSpeed) StopAndGetUp();
        else Enter(STATE(*this, StateGround));
    }
    CheckFooting();
}

void DashCharacter::StateSlideStart() {
    PlayerState = "Slide";
    PlaySound(SlideSound);
    Shout(SlideVoice);
    SlideEndTimer = Now();
    SlideSpeed = CurSpeed;
}

void DashCharacter::StateSlide() {
    PlayerState = "Slide";
    PlayAnimation("Sliding Attack", "On Sliding Attack");
    PoseMesh();
    AlignToGround();
    // Forward().y is negative downhill, so subtracting it adds speed: on a slope of 30 degrees it
    // is -0.5, a gain of 0.25 per step. The lower bound keeps a climb from using up the slide,
    // which the timer ends instead.
    SlideSpeed =
        Clamp(SlideSpeed - SlopeGain * Forward().y, Dash.c_sliding_speed_min, FastestSlide * Tuning.c_run_speed_max);
    CurSpeed = SlideSpeed;
    MoveAlongGround();
    AttackSphere(Position(), Dash.SlidingRadius, RammingForce(), Dash.c_sliding_damage);

    if (Since(SlideEndTimer) > Dash.c_sliding_time || !IsGrounded()) Enter(STATE(*this, StateGround));
    // Tested after the timer, so a wall met in the slide's last step still stops the body.
    if (FrontalCollision) StopAndGetUp();
}

void DashCharacter::StopAndGetUp() {
    SetVelocity(Vector3::Zero);
    // A character without the get-up state goes straight back to the ground state.
    Enter(HasState("GetUpA") ? STATE(*this, StateGetUpA) : STATE(*this, StateGround));
}

void DashCharacter::StateGetUpAStart() {
    PlayerState = "GetUpA";
    GetUpTime = Now();
}

void DashCharacter::StateGetUpA() {
    PlayerState = "GetUpA";
    PlayAnimation("Get Up A", "On Get Up A");
    LockControls = true;
    SetVelocity(Vector3::Zero);
    PoseMesh();
    CurSpeed = 0;
    if (!IsGrounded() || Since(GetUpTime) > Dash.GetUpTime) Enter(STATE(*this, StateGround));
}

void DashCharacter::StateTrickJumpStart() {
    PlayerState = "TrickJump";
    TakeOff();
    Animator->SetTrigger("On Trick Jump");
}

void DashCharacter::StateTrickJump() {
    PlayerState = "TrickJump";
    Rise();
    HoldJump(TrickLiftTime, NormalJumpLift);
    BounceOffEnemy();
    FinishJumpStep();
}

} // namespace game
