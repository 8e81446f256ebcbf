#include "game/characters/fast/VarkoFast.h"
#include "game/core/input/GameInput.h"
#include "game/core/stage/StageManager.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {

using namespace XJVLua::Varko_Fast_Lua;

namespace {

constexpr float BoostBleed = 0.65f; ///< the share of the acceleration at which a boost wears off
constexpr float LightDashReach = 10;

} // namespace

/// In one stage the camera leads the runner, and the stick goes by what is on the screen.
bool VarkoFast::Invert() const {
    if (StageManager->_Stage != StageManager::Stage::gvt || Dot(Forward(), Camera->Forward()) >= 0) return false;
    return Camera->CameraState == PlayerCamera::State::EventFadeOut ||
           (Camera->CameraState == PlayerCamera::State::Event && CameraMode::Trails(Camera->EventMode()));
}

float VarkoFast::HorizontalDir() const { return Invert() ? -Controls().LeftStick.X : Controls().LeftStick.X; }

float VarkoFast::VerticalDir() const { return Invert() ? -Controls().LeftStick.Y : Controls().LeftStick.Y; }

void VarkoFast::ControlSpeed() {
    const float change = c_run_acc * StepLength;
    const float throttle = VerticalDir();
    if (throttle > 0) {
        if (CurSpeed > c_lightdash_mid_speed) CurSpeed -= BoostBleed * change;
        else if (CurSpeed < c_run_speed_max) CurSpeed += change;
        return;
    }
    const float goal = throttle < 0 ? c_slow_speed_max : c_walk_speed_max;
    if (CurSpeed != goal) CurSpeed += CurSpeed < goal ? change : -change;
}

/// The tilt that this adds is taken out again when the state aligns the body, and leaves a turn about the normal.
void VarkoFast::ControlRotation() {
    const float degreesPerStep = IsGrounded() && PlayerState != "Slide" ? RotOverSpdCurve.Evaluate(CurSpeed) : 1;
    const Quaternion turned = AngleAxis(degreesPerStep * HorizontalDir(), Vector3::Up) * Rotation();
    SetRotation(FromToRotation(Vector3::Up, RaycastHit.Normal) * turned);
}

// Each test of the state sees what the tests before it have left.
void VarkoFast::ReadInput(const GameInput& input) {
    if (PlayerState == "Ground" && CanJumpFromSink()) ReadGroundInput(input);
    if (PlayerState == "Slide") ReadSlideInput(input);
    if (PlayerState.IsAnyOf("Jump", "Air") || (PlayerState == "WideSpring" && !LockControls)) {
        ReadLightDashInput(input);
        if (input.XButton.Pressed) Enter(STATE(*this, StateBoundAttack));
    }
}

void VarkoFast::ReadGroundInput(const GameInput& input) {
    if (input.AButton.Pressed) Enter(STATE(*this, StateJump));
    if (IsSinking) return;
    ReadLightDashInput(input);
    if (input.BButton.Pressed && CurSpeed > c_sliding_speed_min) Enter(STATE(*this, StateSlide));
}

void VarkoFast::ReadSlideInput(const GameInput& input) {
    if (input.AButton.Pressed) Enter(STATE(*this, StateJump));
    ReadLightDashInput(input);
    if (input.BButton.Pressed && SlideReleasedKey) Enter(STATE(*this, StateGround));
}

void VarkoFast::ReadLightDashInput(const GameInput& input) {
    if (input.YButton.Pressed && Line.Plan(*this, LightDashReach)) Enter(STATE(*this, StateLightDash));
}

} // namespace game
