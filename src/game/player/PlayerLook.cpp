/*
 * Shows the player's motion through the model and the animator, and gives an idle character
 * gestures and remarks. `PlayIdleEvent` counts gestures and passes every third one on to
 * `PlayIdleRemark`, which keeps its own place in the round. The counters live in the player, so
 * both carry on where they last stopped.
 */
#include "game/player/PlayerBase.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "game/core/audio/Sounds.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {
namespace {

// Per second.
constexpr float GroundTurnRate = 50; ///< at which the model follows the heading
constexpr float AirTurnRate = 15;
constexpr float TiltRate = 10;
constexpr float WalkBlendRate = 4;

constexpr int GesturesPerRemark = 3;
constexpr int IdleHintCount = 2;
constexpr float IdleHintSeconds = 1.5f;

} // namespace

// In the air the model tilts back to the world's up, whatever the body's own tilt. In a frame of
// 1/60 second it makes a quarter of the remaining turn, against five sixths on the ground.
void PlayerBase::SmoothMeshRotation() {
    const bool grounded = IsGrounded();
    ForwardMeshRotation =
        Slerp(ForwardMeshRotation, Forward(), DeltaTime() * (grounded ? GroundTurnRate : AirTurnRate));
    UpMeshRotation = Slerp(UpMeshRotation, grounded ? Up() : Vector3::Up, DeltaTime() * TiltRate);
}

void PlayerBase::PlayAnimation(Name animState, Name triggerName) {
    // The death states ask again at each step, so the trigger is set only while the animation is
    // not yet playing.
    if (!Animator->IsInState(animState)) Animator->SetTrigger(triggerName);
}

void PlayerBase::UpdateAnimations() {
    using enum Prefab;
    Animator->SetFloat("Speed", CurSpeed);
    Animator->SetFloat("Y Vel", Velocity().y);
    if (PlayerPrefab != princess && PlayerPrefab != quellis && PlayerPrefab != ironel) {
        Animator->SetFloat("Jump Animation", static_cast<float>(JumpAnimation));
    }
    if (PlayerPrefab != varko_fast && PlayerPrefab != snow_board) {
        Animator->SetFloat("Run Walk Animation", RunWalkAnimation);
        // Moves after the value is sent, so the animator sees it a frame later. A full change
        // takes a quarter of a second.
        RunWalkAnimation =
            MoveTowards(RunWalkAnimation, WalkSwitch && !LockControls ? 1.0f : 0.0f, DeltaTime() * WalkBlendRate);
    }
    Animator->SetBool("Is Sinking", IsSinking && !LockSink && IsGrounded());
}

void PlayerBase::PlayIdleEvent(int maxIndex) {
    Animator->SetTrigger("On Idle Wait");
    Animator->SetInteger("Idle Anim ID", IdleAnim);
    if (++TriggerIndex >= GesturesPerRemark) {
        TriggerIndex = 0;
        PlayIdleRemark();
    }
    // `maxIndex` is included: 2 gives 0, 1, 2 and then 0 again.
    IdleAnim = IdleAnim < maxIndex ? IdleAnim + 1 : 0;
}

/// Remarks go round: the section's quote, if there is one, and then each of the character's hints.
void PlayerBase::PlayIdleRemark() {
    if (PlayerVoice && PlayerVoice->CanPlayWait() && !HasWaitQuote) {
        PlayerVoice->PlayWait();
        HasWaitQuote = true;
    } else {
        ShowSpokenHint(Format("all01_w0{}_{}", IdleIndex, PlayerNameShort));
        ++IdleIndex;
    }
    // After hints 0 and 1 the quote is allowed again.
    if (IdleIndex >= IdleHintCount) {
        HasWaitQuote = false;
        IdleIndex = 0;
    }
}

void PlayerBase::PlaySound(const Asset<AudioClip>& clip) const { PlayOn(*Audio, clip); }

void PlayerBase::ShowSpokenHint(const std::string& soundName) {
    // One name serves twice: as the sound, and with a prefix as the key of the text.
    HUD->StartMessageBox(*this, HUD->HintText("hint_" + soundName), soundName, IdleHintSeconds);
}

} // namespace game
