/*
 * Carries the board through the air, on a jump charged by crouching or on a launch from a ramp.
 * Jump picks between them: a ramp announced by OnRampEnter wins, otherwise the charge is added to
 * the present motion. Both flights keep their velocity in Speed, change it step by step, write it
 * to the body and end through TouchDown. JumpStrenght still matters in flight, because it selects
 * the animations and how a launch fades.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "game/characters/board/SnowBoard.h"
#include "game/core/helpers/Helper.h"
#include "game/core/input/GameInput.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {

using namespace XJVLua::Snow_Board_Lua;

namespace {

constexpr float FullCharge = 12.5f;
constexpr float AirTurnRate = 3;      ///< per second
constexpr float AirControl = 5;       ///< units per second squared
constexpr float KeptInAir = 0.999f;   ///< of the horizontal speed, per step
constexpr float KeptInBounce = 0.75f; ///< of the horizontal speed
constexpr float RampDrift = 0.15f;    ///< sideways speed gained per step, at full stick
constexpr float RampBlindTime = 0.1f; ///< seconds in which the ramp itself must not end the launch

Vector3 ScaleHorizontal(Vector3 velocity, float factor) { return (velocity * factor).WithY(velocity.y); }

} // namespace

bool SnowBoard::IsFullyCharged() const { return JumpStrenght >= FullCharge; }

// On a ramp the charge adds no speed, since the launch velocity replaces the board's own.
// Otherwise the heading blends both velocities, with WorldVelocity counted twice, while the pace
// is that of WorldVelocity alone. The charge pushes along the board's own up, so on a slope it
// also has a horizontal part.
void SnowBoard::Jump(bool offRail) {
    PlaySound(JumpSound);
    Shout(VoiceGroup::Jump);
    if (IsOnRamp) return Enter(STATE(*this, StateRampJump));

    const Vector3 carried =
        offRail ? Forward() * CurSpeed : Normalized(WorldVelocity * 2 + Velocity()) * Length(WorldVelocity);
    SetVelocity(carried + Up() * JumpStrenght);
    Enter(STATE(*this, StateJump));
}

void SnowBoard::StateJumpStart() {
    PlayerState = "Jump";
    JumpTime = Now();
    Direction = Forward();
    Speed = Velocity();
    JumpMaxSpeed = c_max_speed;
}

void SnowBoard::StateJump() {
    PlayerState = "Jump";
    if (IsFullyCharged()) PlayAnimation("Jump High", "On Jump High");
    else PlayAnimation("Jump Small", "On Jump");
    UpdateJumpProbe();
    PoseMesh();
    TurnUpright();
    SteerInAir();
    SetVelocity(Speed);
    if (StompEnemies()) Speed = ScaleHorizontal(Speed, KeptInBounce).WithY(BounceSpeed);
    DoWallNormal();
    TouchDown();
}

Vector3 SnowBoard::SafeDirection() const { return TargetDirection != Vector3::Zero ? TargetDirection : Forward(); }

void SnowBoard::SteerInAir() {
    Direction = Slerp(Direction, SafeDirection(), StepLength * AirTurnRate);
    Face(Direction);
    JumpMaxSpeed = Lerp(JumpMaxSpeed, c_jump_run, StepLength);
    Speed += (TargetDirection * AirControl + Vector3::Down * AirGravity) * StepLength;
    // The limit holds for each axis by itself: at 27.5 on both, a diagonal flight still makes
    // about 38.9.
    Speed.x = Clamp(Speed.x * KeptInAir, -JumpMaxSpeed, JumpMaxSpeed);
    Speed.z = Clamp(Speed.z * KeptInAir, -JumpMaxSpeed, JumpMaxSpeed);
}

void SnowBoard::TouchDown() {
    if (!IsOnWalkableGround()) return;
    // Chosen before landing, because StateGroundStart sets JumpStrenght back to c_jump_walk.
    Animator->SetTrigger(IsFullyCharged() ? "On Land High" : "On Land");
    Land();
}

void SnowBoard::OnRampEnter(Vector3 velocity, float time, float rate, float fullChargeRate) {
    IsOnRamp = true;
    RampVelocity = velocity;
    RampTime = time;
    RampRate = rate;
    RampBPower_Rate = fullChargeRate;
}

void SnowBoard::StateRampJumpStart() {
    PlayerState = "RampJump";
    MaxRayLenght = NormalRayLength;
    RampJumpTime = Now();
    Speed = RampVelocity;
    SetVelocity(Speed);
    Face(Speed);
    IsOnRamp = false;
    PlaySound(Helper::PickRandom(WindSounds));
}

void SnowBoard::StateRampJump() {
    PlayerState = "RampJump";
    if (IsFullyCharged()) PlayAnimation("Trick", "On Trick");
    else PlayAnimation("Jump High", "On Jump High");
    PoseMesh();
    TurnUpright();

    if (Since(RampJumpTime) < RampTime) {
        Speed = RampVelocity;
    } else {
        Speed.y -= AirGravity * StepLength;
        // With a rate of 0.5 and a step of 0.02 seconds, the factor is 0.99.
        Speed = ScaleHorizontal(Speed, Lerp(1, IsFullyCharged() ? RampBPower_Rate : RampRate, StepLength));
    }
    // During the hold Speed has just been reset, so the stick shifts it by 0.15 at most;
    // afterwards the shifts add up.
    Speed += Right() * (Controls().LeftStick.X * RampDrift);
    SetVelocity(Speed);
    DoWallNormal();
    if (Since(RampJumpTime) > RampBlindTime) TouchDown();
}

} // namespace game
