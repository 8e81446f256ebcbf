/*
 * Holds the pieces from which airborne states are built: moving, landing, the jump's animation and
 * lift, and striking enemies. They share AirMotionVelocity, which Fly hands to the body, and
 * JumpTime, from which the curl, the lift and the probe are all timed.
 */
#include "game/characters/CharacterBase.h"
#include "game/core/flow/GameManager.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/PlayerEvents.h"

namespace game {
namespace {

constexpr float UncurlFallSpeed = 3;
constexpr float BlindTime = 0.25f; ///< seconds after take-off
constexpr float StompRadius = 0.5f;

} // namespace

void CharacterBase::CarryForward() {
    if (CanSteerInAir()) AirMotionVelocity = (Forward() * CurSpeed).WithY(AirMotionVelocity.y);
}

void CharacterBase::Fly() {
    PoseMesh();
    TurnUpright();
    SetVelocity(AirMotionVelocity);
    DoWallNormal();
}

void CharacterBase::Land() {
    Enter(STATE(*this, StateGround));
    PlayerManager->PlayerEvents->CreateLandFXAndSound();
}

void CharacterBase::LandOnWalkableGround() {
    if (IsOnWalkableGround()) Land();
}

void CharacterBase::AnimateSpin(float curlTime) {
    PlayAnimation("Jump Up", "On Jump");
    // Fall speed is tested first, so from 3 units per second downward the character uncurls
    // however recent the jump.
    if (AirMotionVelocity.y <= -UncurlFallSpeed) JumpAnimation = Falling;
    else JumpAnimation = Since(JumpTime) > curlTime ? Spinning : Launching;
}

void CharacterBase::HoldJump(float liftTime, float lift) {
    // Stays set once the button is let go, so pressing it again in mid-air does not resume the
    // lift.
    if (!Controls().AButton.Holding) ReleasedKey = true;
    if (!GameManager::IsPaused() && !ReleasedKey && Since(JumpTime) < liftTime) {
        AirMotionVelocity.y += lift * StepLength;
    }
}

bool CharacterBase::StompEnemies() {
    if (!JumpAttackSphere(Position(), StompRadius, Forward() * BodySpeed(), 1)) return false;
    // Counts as a fresh take-off: the curl, the lift window and the probe's blind time all start
    // over.
    JumpTime = Now();
    return true;
}

bool CharacterBase::BounceOffEnemy() {
    if (!StompEnemies()) return false;
    AirMotionVelocity.y = BounceSpeed;
    return true;
}

// A zero length for the first 0.25 s keeps the probe from finding the ground that is just being
// left.
void CharacterBase::UpdateJumpProbe() { MaxRayLenght = Since(JumpTime) > BlindTime ? NormalRayLength : 0; }

} // namespace game
