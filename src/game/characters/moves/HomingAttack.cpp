#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/moves/DashCharacter.h"
#include "game/core/input/GameInput.h"
#include "game/core/options/Settings.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {
namespace {

/// The values of the option `JumpdashType`.
enum JumpDashKind { Straight, Curved };

constexpr float DashBrakeShare = 0.75f;
constexpr float LevelFlight = 0.001f; ///< a vertical speed that keeps the body from counting as at rest

constexpr float ShortestFlight = 0.1f; ///< seconds
constexpr float LongestFlight = 0.3f;  ///< seconds
constexpr float LongestFlightDistance = 15;
constexpr float GiveUpAfter = 5; ///< flight times

constexpr float ReboundSpeed = 6.3765f;
constexpr float ShortRebound = 0.25f; ///< seconds
constexpr float HeldRebound = 0.45f;  ///< seconds

} // namespace

bool DashCharacter::OnJumpDash() {
    const bool homes = static_cast<bool>(HomingTarget);
    Enter(homes ? STATE(*this, StateHoming) : STATE(*this, StateJumpDash));
    return homes;
}

bool DashCharacter::StrikeFromAir(Vector3 force) {
    return AttackSphere(Position(), Dash.c_collision_homing, force, Dash.c_homing_damage);
}

void DashCharacter::StateJumpDashStart() {
    PlayerState = "JumpDash";
    MaxRayLenght = NormalRayLength;
    const int kind = Settings::Options().JumpdashType;
    JumpDashLength = kind == Straight ? Dash.c_homing_time : Dash.c_homing_e3_time;
    JumpDashStartTime = Now();
    JumpDashSpeed = Dash.c_homing_spd;
    if (kind == Curved) {
        AirMotionVelocity = Velocity().WithY(0);
        SetVelocity(AirMotionVelocity);
    }
}

void DashCharacter::StateJumpDash() {
    PlayerState = "JumpDash";
    AnimateAirAttack();
    PoseMesh();
    TurnUpright();

    JumpDashSpeed -= DashBrakeShare * Dash.c_homing_brake * StepLength;
    CurSpeed = JumpDashSpeed;
    CarryForward();
    if (Settings::Options().JumpdashType == Straight) AirMotionVelocity.y = LevelFlight;
    else ApplyGravity();
    SetVelocity(AirMotionVelocity);

    if (Since(JumpDashStartTime) > JumpDashLength || FrontalCollision) Enter(STATE(*this, StateAir));
    if (StrikeFromAir(Forward() * CurSpeed)) OnAirStrikeHit();
    LandOnWalkableGround();
}

void DashCharacter::StateHomingStart() {
    PlayerState = "Homing";
    MaxRayLenght = 0;
    const Vector3 toTarget = HomingTarget->Position() - Position();
    HAStartTime = Now();
    HomingTime = Lerp(ShortestFlight, LongestFlight, Square(Length(toTarget) / LongestFlightDistance));
    DirectionToTarget = Normalized(toTarget);
    HomingDirection = DirectionToTarget;
    HAForward = Forward();
    HAStartPos = Position();
    HATag = HomingTarget->Tag();
}

void DashCharacter::StateHoming() {
    PlayerState = "Homing";
    AnimateAirAttack();
    LockControls = true;
    if (!HomingTarget || HomingTarget->Tag() != HATag) Enter(STATE(*this, StateAir));
    if (!HomingTarget) return;

    const float progress = Since(HAStartTime) / HomingTime;
    SetVelocity(Vector3::Zero);
    if (!Face(HomingDirection)) Face(HAForward);
    PoseMesh();
    _Rigidbody->MovePosition(Lerp(HAStartPos, HomingTarget->Position(), Square(Clamp01(progress))));

    if (StrikeFromAir(DirectionToTarget * Dash.c_homing_power)) OnAirStrikeHit();
    if (progress > GiveUpAfter || FrontalCollision) Enter(STATE(*this, StateAir));
}

void DashCharacter::StateHomingEnd() {
    MaxRayLenght = NormalRayLength;
    HomingDirection = Vector3::Zero;
}

void DashCharacter::StateAfterHomingStart() {
    PlayerState = "AfterHoming";
    MaxRayLenght = NormalRayLength;
    PlaySound(JumpDashKickback);
    if (Traits.HasJumpVoice) Shout(VoiceGroup::Jump);
    AHEnterTime = Now();
    HAPressed = true;
    HitFrame = World::Current().Time.Frame();
    HasLookedAgain = false;
    AirMotionVelocity = Velocity();
}

void DashCharacter::AnimateRebound() { Animator->SetTrigger("On After Homing"); }

void DashCharacter::StateAfterHoming() {
    PlayerState = "AfterHoming";
    HasLookedAgain = World::Current().Time.Frame() > HitFrame;
    AnimateRebound();
    CarryForward();
    if (Since(AHEnterTime) <= (HAPressed ? HeldRebound : ShortRebound)) {
        AirMotionVelocity.y = ReboundSpeed;
        CurSpeed = 0;
    } else {
        ApplyGravity();
    }
    Fly();
    LandOnWalkableGround();
}

void DashCharacter::ReadAirAttackInput(const GameInput& input, bool isLaunched) {
    const bool isReleased = isLaunched && !LockControls;
    if (!isReleased && !PlayerState.IsAnyOf("Jump", "Air", "AfterHoming")) return;

    if (PlayerState == "AfterHoming") ReadReboundInput(input);
    else if (input.AButton.Pressed && (isReleased || (PlayerState == "Jump" && ReleasedKey))) OnJumpDash();
    ReadLightDashInput(input);
}

void DashCharacter::ReadReboundInput(const GameInput& input) {
    if (!input.AButton.Holding) HAPressed = false;
    // Until then the target is the one just destroyed, and homing on that would drop the player.
    if (input.AButton.Pressed && HasLookedAgain) OnJumpDash();
}

} // namespace game
