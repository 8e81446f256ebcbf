/*
 * Holds the states in which the high-speed character stands, runs, jumps, falls, dashes along a
 * line, slides and bounds. A Start method prepares the timers, flags and velocity that the
 * matching step method then relies on. The steps settle CurSpeed or AirMotionVelocity, move the
 * body, and finally look for a reason to enter another state. Wall tests can end in death, so the
 * switches that follow them check for it first.
 */
#include "game/characters/fast/VarkoFast.h"
#include "game/characters/fast/VarkoFastEffects.h"
#include "game/core/input/GameInput.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {

using namespace XJVLua::Varko_Fast_Lua;

namespace {

constexpr float StartingTime = 1; ///< seconds for which he stands before he sets off

constexpr float JumpImpulse = 8;
// Held for the whole JumpLiftTime, this adds 28 * 0.4 = 11.2 units per second to the impulse of 8,
// before gravity takes its part.
constexpr float JumpLift = 28;       ///< units per second squared, while the button is held
constexpr float JumpLiftTime = 0.4f; ///< seconds

constexpr float SlideDrag = 12; ///< units per second squared

} // namespace

void VarkoFast::StateLandStart() {
    PlayerState = "Land";
    PlayAnimation("Land", "On Land");
    MaxRayLenght = FastRayLength;
    LandTimer = Now();
}

void VarkoFast::StateLand() {
    PlayerState = "Land";
    LockControls = true;
    // He doesn't move yet, as the velocity is zeroed below; this is the speed with which
    // StateGround takes over.
    CurSpeed = c_slow_speed_max;
    PoseMesh();
    AlignToGround();
    SetVelocity(Vector3::Zero);
    if (Since(LandTimer) > StartingTime) Enter(STATE(*this, StateGround));
}

void VarkoFast::Run() {
    PoseMesh();
    AlignToGround();
    MoveAlongGround();
}

void VarkoFast::StateGroundStart() {
    PlayerState = "Ground";
    MaxRayLenght = FastRayLength;
}

void VarkoFast::StateGround() {
    PlayerState = "Ground";
    PlayAnimation("Movement (Blend Tree)", "On Ground");
    // Tested before Run, so that a wall which sets CurSpeed to 0 does so before this step's
    // movement.
    TestWallOnGround();
    Run();
    if (!IsDead && !IsGrounded()) Enter(STATE(*this, StateAir));
}

void VarkoFast::StateJumpStart() {
    PlayerState = "Jump";
    PlaySound(JumpSound);
    Shout(VoiceGroup::Jump);
    JumpTime = Now();
    JumpAnimation = Launching;
    ReleasedKey = false;
    AirMotionVelocity = Vector3::Up * JumpImpulse;
    SetVelocity(AirMotionVelocity);
}

void VarkoFast::StateJump() {
    PlayerState = "Jump";
    CarryForward();
    ApplyGravity();
    AnimateSpin(c_jump_time_min);
    HoldJump(JumpLiftTime, JumpLift);
    // Going back to Launching also takes away the ball, which the effects show only for a spinning
    // jump.
    if (BounceOffEnemy()) JumpAnimation = Launching;
    UpdateJumpProbe();
    FinishAirStep();
}

void VarkoFast::StateAirStart() {
    PlayerState = "Air";
    // Keeps the motion of the state before, so that a run off an edge goes over into the fall
    // without a jolt.
    AirMotionVelocity = Velocity();
}

void VarkoFast::StateAir() {
    PlayerState = "Air";
    PlayAnimation("Air Falling", "On Air Fall");
    CarryForward();
    ApplyGravity();
    FinishAirStep();
}

void VarkoFast::FinishAirStep() {
    Fly();
    // False selects the air version of the slam and leaves out the held-back test, which is meant
    // for the ground.
    TestWall(false);
    if (!IsDead) LandOnWalkableGround();
}

void VarkoFast::StateLightDashStart() {
    PlayerState = "LightDash";
    Line.Start(*this);
}

void VarkoFast::StateLightDash() {
    using enum LightDashRun::Outcome;
    PlayerState = "LightDash";
    const auto outcome = Line.Step(*this, c_lightdash_speed);
    if (outcome == Flying) return;
    // With the stick forward, ControlSpeed leaves speeds from 80 to 90 alone, so the 90 given here
    // lasts until the stick is let go.
    if (outcome == Finished) CurSpeed = VerticalDir() > 0 ? c_lightdash_mid_speed : c_run_speed_max;
    // A lost line leads to the ground state even in mid-air; that state goes on to the air state
    // by itself if it finds no floor.
    Enter(outcome == Lost || IsGrounded() ? STATE(*this, StateGround) : STATE(*this, StateAir));
}

// StateAirStart sets no ray length of its own, so it has to be put back before the dash hands
// over.
void VarkoFast::StateLightDashEnd() { MaxRayLenght = FastRayLength; }

void VarkoFast::StateSlideStart() {
    PlayerState = "Slide";
    // The press that began the slide must be let go before another press can end it; see
    // ReadSlideInput.
    SlideReleasedKey = false;
    PlaySound(SlideSound);
    Shout(SlideVoice);
    SlideEndTimer = Now();
    SlideSpeed = CurSpeed;
}

void VarkoFast::StateSlide() {
    PlayerState = "Slide";
    PlayAnimation("Sliding Attack", "On Sliding Attack");
    if (!Controls().BButton.Holding) SlideReleasedKey = true;
    // The clamp comes before the drag, so the speed can end a step slightly below the minimum of
    // 10. A slide begun at 80 has lost 12 * 3 = 36 after its three seconds and ends near 44.
    SlideSpeed = Clamp(SlideSpeed, c_sliding_speed_min, c_lightdash_speed) - SlideDrag * StepLength;
    CurSpeed = SlideSpeed;
    Run();
    AttackSphere(Position(), SlidingRadius, RammingForce(), c_sliding_damage);

    if (Since(SlideEndTimer) > c_sliding_time) Enter(STATE(*this, StateGround));
    TestWallOnGround();
    if (!IsDead && !IsGrounded()) Enter(STATE(*this, StateAir));
}

void VarkoFast::StateBoundAttackStart() { StartBoundAttack(); }

void VarkoFast::StateBoundAttack() { StepBoundAttack(Bound); }

void VarkoFast::OnBounce() {
    VarkoFastEffects->CreateBoundAttackFX();
    BoundHeight = BounceRise;
}

} // namespace game
