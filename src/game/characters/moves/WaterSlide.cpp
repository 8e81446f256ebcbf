/*
 * Carries the character along a curve of water. OnWaterSlideEnter sets the speed and, if asked to,
 * picks the curve and enters the state. Each step then turns speed into progress along the curve
 * and puts the body at that point, shifted sideways by the steering, so velocity plays no part in
 * the movement. The state replaces MaxRayLenght on entry and has to give the normal length back at
 * its end.
 */
#include "engine/physics/RigidBody.h"
#include "game/characters/moves/DashCharacter.h"
#include "game/core/curves/BezierCurve.h"
#include "game/core/input/GameInput.h"
#include "game/player/CommonTuning.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

constexpr float FastestEntry = 1.5f; ///< times the running speed
constexpr float SinkingSpeed = 4;    ///< at which the water no longer carries
constexpr float SlideRayLength = 0.55f;
constexpr float EarliestShore = 0.25f; ///< the share of the slide in which ground does not end it
constexpr float HalfWidth = 3;

} // namespace

void DashCharacter::OnWaterSlideEnter(Name spline, bool triggerState, float speed) {
    if (!HasState("WaterSlide")) return;
    // During a slide WSpeed is the one to set, because each step overwrites CurSpeed with it.
    // Before a slide it is CurSpeed, from which the start method takes WSpeed under its cap. Zero
    // leaves the speed as it is.
    if (speed != 0) (PlayerState == "WaterSlide" ? WSpeed : CurSpeed) = speed;
    if (!triggerState) return;

    const Ref<BezierCurve> curve = GetSpline(spline);
    // The state divides by the curve's length, so a curve without length is refused here, before
    // WSSpline changes.
    if (!curve || curve->Length() <= 0) return;
    WSSpline = curve;
    Enter(STATE(*this, StateWaterSlide));
}

void DashCharacter::StateWaterSlideStart() {
    PlayerState = "WaterSlide";
    WSpeed = Min(CurSpeed, FastestEntry * Tuning.c_run_speed_max);
    WSTime = 0;
    WSPositionShift = 0;
    MaxRayLenght = SlideRayLength;
}

void DashCharacter::StateWaterSlide() {
    if (!WSSpline) {
        Enter(STATE(*this, StateAir));
        return;
    }
    PlayerState = "WaterSlide";
    PlayAnimation("Water Slide", "On Water Slide");
    LockControls = true;
    WSpeed = NextWaterSlideSpeed(WSpeed);
    CurSpeed = WSpeed;
    SteerOnWaterSlide();
    // WSTime is a fraction of the curve: at speed 20 on a curve 100 long it grows by 0.2 per
    // second.
    WSTime += CurSpeed / WSSpline->Length() * StepLength;
    // Ground under the first quarter of the curve is ignored, so that a slide can begin from a
    // bank without ending at once.
    if (WSTime > 1 || (WSTime > EarliestShore && IsGrounded())) Enter(STATE(*this, StateGround));
    if (WSpeed <= SinkingSpeed) Enter(STATE(*this, StateAir));

    const Vector3 heading = WSSpline->GetTangent(WSTime);
    const Vector3 left = Normalized(Cross(heading, Vector3::Up));
    // The shift runs from -1 to 1, which is up to 3 units to either side of the curve.
    _Rigidbody->MovePosition(WSSpline->GetPosition(WSTime) + Up() * StandingHeight +
                             left * (WSPositionShift * HalfWidth));
    PoseMesh();
    Face(heading);
    SetVelocity(Vector3::Zero);
}

void DashCharacter::StateWaterSlideEnd() { MaxRayLenght = NormalRayLength; }

float DashCharacter::NextWaterSlideSpeed(float speed) const {
    return speed > 0 ? speed - WaterDrag * StepLength : speed;
}

void DashCharacter::SteerOnWaterSlide() {
    // Steering follows the screen. Seen from behind, a stick pushed right gives a negative
    // leftward value; seen from the front, the right of the screen is his left, and the sign
    // stays.
    const bool isSeenFromBehind = Dot(Forward(), Camera->Forward()) > 0;
    const float leftward = Controls().LeftStick.X * (isSeenFromBehind ? -1.0f : 1.0f);
    WSSmoothPos = Lerp(WSSmoothPos, leftward, StepLength * 2 * XJVLua::Common::c_waterslider_lr);
    WSPositionShift = Clamp(WSPositionShift + WSSmoothPos * StepLength, -1.0f, 1.0f);
}

} // namespace game
