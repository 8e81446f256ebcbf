#include "game/characters/moves/DashCharacter.h"
#include "game/core/input/GameInput.h"

namespace game {
namespace {

constexpr float LeastCharge = 4;     ///< times the walking speed
constexpr float FullCharge = 1.5f;   ///< times `c_spindash_spd`
constexpr float ChargeRate = 35;     ///< units per second squared
constexpr float ChargeBrake = 75;    ///< units per second squared
constexpr float KeptMomentum = 0.6f; ///< the share of the body's speed that adds to a launch
constexpr float RollFriction = 0.1f; ///< speed lost per step
constexpr float FastestRoll = 2;     ///< times the running speed
constexpr float SlowestRoll = 3;
constexpr float SlowestWallRoll = 9;
constexpr float HitRadius = 1;

} // namespace

void DashCharacter::StateSpinDashStart() {
    PlayerState = "SpinDash";
    SpinDashState = SpinPhase::Charging;
    HasRolled = false;
    SpinDashSources.Start();
    SpindashForward = Forward();
    SpindashSpd = Min(Max(CurSpeed, LeastCharge * Tuning.c_walk_speed_max), FullCharge * Dash.c_spindash_spd);
}

void DashCharacter::StateSpinDash() {
    PlayerState = "SpinDash";
    PoseMesh();
    AlignToGround();
    if (SpinDashState == SpinPhase::Charging) ChargeSpinDash();
    else RollSpinDash();
    AttackSphere(Position(), HitRadius, RammingForce(), 1);
    if (!IsGrounded() || (CurSpeed <= SlowestWallRoll && ShouldAlignOrFall(true))) Enter(STATE(*this, StateAir));
}

void DashCharacter::StateSpinDashEnd() { SpinDashSources.Stop(); }

void DashCharacter::ChargeSpinDash() {
    PlayAnimation("Rolling", "On Roll");
    CurSpeed = MoveTowards(CurSpeed, 0, ChargeBrake * StepLength);
    SpindashSpd = MoveTowards(SpindashSpd, FullCharge * Dash.c_spindash_spd, ChargeRate * StepLength);
    MoveAlongGround(SpindashForward);
    SpinDashSources.Sustain();
}

void DashCharacter::RollSpinDash() {
    PlayAnimation("Spin", "On Spin");
    SpinDashSources.Stop();
    CurSpeed = Clamp(CurSpeed - Forward().y - RollFriction, 0.0f, FastestRoll * Tuning.c_run_speed_max);
    MoveAlongGround();
    HasRolled = true;
    if (FrontalCollision) Enter(STATE(*this, StateGround));
}

void DashCharacter::RollOn() {
    Enter(STATE(*this, StateSpinDash));
    SpinDashState = SpinPhase::Rolling;
}

void DashCharacter::ReadSpinDashInput(const GameInput& input) {
    if (PlayerState != "SpinDash") return;
    if (input.AButton.Pressed) Enter(STATE(*this, StateJump));
    if (SpinDashState == SpinPhase::Rolling) {
        // Frames can outnumber steps: until the roll's first step, the body still has the charge's speed.
        if (input.XButton.Pressed || (HasRolled && BodySpeed() < SlowestRoll)) Enter(STATE(*this, StateGround));
    } else if (!input.XButton.Holding) {
        SpinDashState = SpinPhase::Rolling;
        PlaySound(SpinDashShoot);
        CurSpeed = SpindashSpd + KeptMomentum * BodySpeed();
    }
    ReadLightDashInput(input);
}

} // namespace game
