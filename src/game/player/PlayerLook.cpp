#include "game/player/PlayerBase.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/core/input/GameInput.h"
#include "game/core/options/Settings.h"
#include "game/player/CommonTuning.h"
#include "game/player/PlayerVoice.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/UI.h"

namespace game {
namespace {

using XJVLua::Common::c_camera;

// Heights of the camera target.
constexpr float EventTargetHeight = 0.15f;
constexpr float ShrunkTargetHeight = -0.05f;
constexpr float BoardTargetHeight = c_camera.y + 0.125f;
constexpr float FirstPersonLift = 0.225f;
constexpr float TargetHeightRate = 5;

constexpr int GesturesPerRemark = 3;
constexpr int IdleHintCount = 2;
constexpr float IdleHintSeconds = 1.5f;

/// How far the camera target is raised along the player's own up. The nearest camera style leaves it low.
float FollowLift() { return Settings::Options().CameraType == 2 ? 0 : 0.35f; }

bool IsLeaningOn() { return Settings::Options().CameraLeaning == 1; }

} // namespace

float PlayerBase::CameraTargetHeight() { return c_camera.y - 0.2f; }

void PlayerBase::UpdateCameraTarget() {
    const bool grounded = IsGrounded();
    const bool firstPerson = Camera->CameraState == PlayerCamera::State::FirstPerson;

    float reach = grounded ? 1.25f : 0.5f;
    if (IsShrunk()) reach = grounded ? 0.5f : 0.075f;
    const float lean = LockControls ? 0 : Dot(TargetDirection * reach, Camera->Camera->Right());
    LeanCameraTarget(IsLeaningOn() && !firstPerson, lean);

    float height = CameraTargetHeight();
    if (PlayerPrefab == Prefab::snow_board && grounded) height = BoardTargetHeight;
    if (IsShrunk()) height = ShrunkTargetHeight;
    PlaceCameraTarget(firstPerson ? FirstPersonLift : FollowLift(), height);
}

void PlayerBase::UpdateCameraTarget_Mach() {
    LeanCameraTarget(IsLeaningOn(), LockControls || IsOnWall ? 0 : GameInput::Instance()->LeftStick.X);
    PlaceCameraTarget(FollowLift(), CameraTargetHeight());
}

void PlayerBase::LeanCameraTarget(bool leans, float goal) {
    CamDirDot = leans ? Lerp(CamDirDot, goal, SmoothStep(0, 1.5f, DeltaTime() * 3)) : 0;
}

void PlayerBase::PlaceCameraTarget(float lift, float height) {
    CamOffset = IsInCloseCameraEvent() ? EventTargetHeight : Lerp(CamOffset, height, DeltaTime() * TargetHeightRate);
    const Vector3 offset = Up() * lift + Vector3::Up * CamOffset + Right() * c_camera.x + Forward() * c_camera.z;
    CameraTarget->SetPose(Camera->LeanedFrom(Position() + offset, CamDirDot), Quaternion::Identity);
}

bool PlayerBase::IsInCloseCameraEvent() const {
    if (Camera->CameraState != PlayerCamera::State::Event) return false;
    const int mode = Camera->EventMode();
    if (mode == CameraMode::Fixed) return PlayerPrefab == Prefab::varko_fast;
    return mode == CameraMode::Trail || CameraMode::Watches(mode);
}

void PlayerBase::SmoothMeshRotation() {
    const bool grounded = IsGrounded();
    ForwardMeshRotation = Slerp(ForwardMeshRotation, Forward(), DeltaTime() * (grounded ? 50.0f : 15.0f));
    UpMeshRotation = Slerp(UpMeshRotation, grounded ? Up() : Vector3::Up, DeltaTime() * 10);
}

void PlayerBase::PlayAnimation(Name animState, Name triggerName) {
    if (!Animator->IsInState(animState)) Animator->SetTrigger(triggerName);
}

void PlayerBase::UpdateAnimations() {
    using enum Prefab;
    Animator->SetFloat("Speed", CurSpeed);
    Animator->SetFloat("Y Vel", _Rigidbody->Velocity().y);
    if (PlayerPrefab != princess && PlayerPrefab != quellis && PlayerPrefab != ironel) {
        Animator->SetFloat("Jump Animation", static_cast<float>(JumpAnimation));
    }
    if (PlayerPrefab != varko_fast && PlayerPrefab != snow_board) {
        Animator->SetFloat("Run Walk Animation", RunWalkAnimation);
        RunWalkAnimation = MoveTowards(RunWalkAnimation, WalkSwitch && !LockControls ? 1.0f : 0.0f, DeltaTime() * 4);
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
    if (IdleIndex >= IdleHintCount) {
        HasWaitQuote = false;
        IdleIndex = 0;
    }
}

void PlayerBase::PlaySound(const Asset<AudioClip>& clip) const { Audio->PlayOneShot(clip, Audio->Volume); }

void PlayerBase::ShowSpokenHint(const std::string& soundName) {
    HUD->StartMessageBox(*this, HUD->HintText("hint_" + soundName), soundName, IdleHintSeconds);
}

} // namespace game
