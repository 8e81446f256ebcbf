#include "game/player/PlayerBase.h"

#include "engine/render/Camera.h"
#include "game/core/input/GameInput.h"
#include "game/core/options/Settings.h"
#include "game/player/CommonTuning.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

using XJVLua::Common::c_camera;

// Heights of the camera target, along the world's up.
constexpr float UsualHeight = c_camera.y - 0.2f;
constexpr float EventHeight = 0.15f;
constexpr float ShrunkHeight = -0.05f;
constexpr float BoardHeight = c_camera.y + 0.125f;
constexpr float HeightRate = 5; ///< per second

// What is added along the player's own up.
constexpr float UsualLift = 0.35f;
constexpr float FirstPersonLift = 0.225f;

/// Units by which steering to the side moves the target there.
struct Lean {
    float OnGround, InAir;
};
constexpr Lean UsualLean{1.25f, 0.5f};
constexpr Lean ShrunkLean{0.5f, 0.075f};

// A frame's share of the way to a new lean is a smooth step, up to `LeanGain`, of its length times `LeanRate`.
constexpr float LeanGain = 1.5f;
constexpr float LeanRate = 3;

/// The nearest camera style leaves the target low.
float FollowLift() { return Settings::Options().CameraType == 2 ? 0 : UsualLift; }

bool IsLeaningOn() { return Settings::Options().CameraLeaning == 1; }

} // namespace

float PlayerBase::CameraTargetHeight() { return UsualHeight; }

void PlayerBase::UpdateCameraTarget() {
    const bool grounded = IsGrounded();
    const bool firstPerson = Camera->CameraState == PlayerCamera::State::FirstPerson;

    const Lean most = IsShrunk() ? ShrunkLean : UsualLean;
    const float reach = grounded ? most.OnGround : most.InAir;
    const float lean = LockControls ? 0 : Dot(TargetDirection * reach, Camera->Camera->Right());
    LeanCameraTarget(IsLeaningOn() && !firstPerson, lean);

    float height = UsualHeight;
    if (PlayerPrefab == Prefab::snow_board && grounded) height = BoardHeight;
    if (IsShrunk()) height = ShrunkHeight;
    PlaceCameraTarget(firstPerson ? FirstPersonLift : FollowLift(), height);
}

void PlayerBase::UpdateCameraTarget_Mach() {
    LeanCameraTarget(IsLeaningOn(), LockControls || IsOnWall ? 0 : Controls().LeftStick.X);
    PlaceCameraTarget(FollowLift(), UsualHeight);
}

void PlayerBase::LeanCameraTarget(bool leans, float goal) {
    CamDirDot = leans ? Lerp(CamDirDot, goal, SmoothStep(0, LeanGain, DeltaTime() * LeanRate)) : 0;
}

void PlayerBase::PlaceCameraTarget(float lift, float height) {
    CamOffset = IsInCloseCameraEvent() ? EventHeight : Lerp(CamOffset, height, DeltaTime() * HeightRate);
    const Vector3 offset = Up() * lift + Vector3::Up * CamOffset + Right() * c_camera.x + Forward() * c_camera.z;
    CameraTarget->SetPose(Camera->LeanedFrom(Position() + offset, CamDirDot), Quaternion::Identity);
}

bool PlayerBase::IsInCloseCameraEvent() const {
    if (Camera->CameraState != PlayerCamera::State::Event) return false;
    const int mode = Camera->EventMode();
    if (mode == CameraMode::Fixed) return PlayerPrefab == Prefab::varko_fast;
    return mode == CameraMode::Trail || CameraMode::Watches(mode);
}

} // namespace game
