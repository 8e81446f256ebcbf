#include "game/characters/Character.h"
#include "game/core/flow/GameManager.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerEvents.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerVoice.h"

namespace game {
namespace {

// Units per second.
constexpr float JumpImpulse = 6;
constexpr float CarriedRise = 2.5f; ///< a take-off that is already rising faster keeps its velocity
constexpr float MaxRise = 12;       ///< also the speed of a bounce off an enemy
constexpr float PoseChangeSpeed = 3;

// Seconds.
constexpr float JumpLiftTime = 0.7f;
constexpr float BlindTime = 0.25f; ///< after take-off, in which the ground underfoot must not end the jump

constexpr float StompRadius = 0.5f;

} // namespace

void Character::CarryForward() {
    if (Velocity() != Vector3::Zero) AirMotionVelocity = (Forward() * CurSpeed).WithY(AirMotionVelocity.y);
}

void Character::Fly() {
    PoseMesh();
    TurnUpright();
    SetVelocity(AirMotionVelocity);
    DoWallNormal();
}

void Character::Land() {
    Enter(STATE(*this, StateGround));
    PlayerManager->PlayerEvents->CreateLandFXAndSound();
}

void Character::LandOnWalkableGround() {
    if (IsOnWalkableGround()) Land();
}

void Character::ReturnToGroundOrAir() {
    Enter(IsOnWalkableGround() ? STATE(*this, StateGround) : STATE(*this, StateAir));
}

void Character::StateAirStart() {
    PlayerState = "Air";
    AirMotionVelocity = Velocity();
}

void Character::StateAir() {
    PlayerState = "Air";
    PlayAnimation("Air Falling", "On Air Fall");
    CarryForward();
    ApplyGravity();
    Fly();
    LandOnWalkableGround();
}

void Character::StateJumpStart() {
    PlayerState = "Jump";
    TakeOff();
    ReachedApex = false;
    if (Traits.Jump == JumpStyle::Spin) JumpAnimation = Launching;
    else PlayAnimation("Jump Up", "On Jump");
}

void Character::StateJump() {
    PlayerState = "Jump";
    const bool spins = Traits.Jump == JumpStyle::Spin;
    Rise();
    if (spins) AnimateSpin();
    else AnimateLeap();
    HoldJump(JumpLiftTime, JumpLift());
    if (spins && BounceOffEnemy()) JumpAnimation = Launching;
    FinishJumpStep();
}

void Character::StateJumpEnd() { MaxRayLenght = NormalRayLength; }

void Character::AnimateSpin() {
    PlayAnimation("Jump Up", "On Jump");
    if (AirMotionVelocity.y <= -PoseChangeSpeed) JumpAnimation = Falling;
    else JumpAnimation = Since(JumpTime) > Tuning.c_jump_time_min ? Spinning : Launching;
}

void Character::AnimateLeap() {
    if (ReachedApex || (AirMotionVelocity.y >= PoseChangeSpeed && !ReleasedKey)) return;
    PlayAnimation("Jump Down", "On Jump");
    ReachedApex = true;
}

void Character::TakeOff() {
    PlaySound(JumpSound);
    if (Traits.HasJumpVoice) Shout(VoiceGroup::Jump);
    JumpTime = Now();
    ReleasedKey = false;
    const Vector3 carried = Velocity().y > CarriedRise ? Velocity() : Vector3::Zero;
    AirMotionVelocity = carried + Vector3::Up * JumpImpulse;
    SetVelocity(AirMotionVelocity);
}

void Character::Rise() {
    CarryForward();
    AirMotionVelocity.y = Min(AirMotionVelocity.y, MaxRise);
    ApplyGravity();
}

void Character::HoldJump(float liftTime, float lift) {
    if (!Controls().AButton.Holding) ReleasedKey = true;
    if (!GameManager::IsPaused() && !ReleasedKey && Since(JumpTime) < liftTime) {
        AirMotionVelocity.y += lift * StepLength;
    }
}

bool Character::BounceOffEnemy() {
    if (!JumpAttackSphere(Position(), StompRadius, Forward() * BodySpeed(), 1)) return false;
    JumpTime = Now();
    AirMotionVelocity.y = MaxRise;
    return true;
}

void Character::FinishJumpStep() {
    MaxRayLenght = Since(JumpTime) > BlindTime ? NormalRayLength : 0;
    Fly();
    LandOnWalkableGround();
}

} // namespace game
