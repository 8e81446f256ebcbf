/*
 * Carries a character along a curve of rings. A button press picks the nearest ring and
 * PlanLightDash fills Line, the record that the whole dash works from. The state then moves the
 * body straight to a point just before that ring and, once there, along the curve until it passes
 * a limit set from the last ring. The body is placed by position, not by velocity, and
 * EndLightDash chooses the state that follows.
 */
#include "engine/physics/RigidBody.h"
#include "game/characters/DashCharacter.h"
#include "game/core/curves/BezierCurve.h"
#include "game/core/input/GameInput.h"
#include "game/objects/rings/Ring.h"

namespace game {
namespace {

// Units.
constexpr float Reach = 5;
constexpr float RunUp = 0.5f; ///< the dash joins the line this far before its first ring
constexpr float RunOut = 1;   ///< and leaves it this far past the last
constexpr float DashRayLength = 2.75f;

constexpr float SpeedUpRate = 10; ///< full speeds gained per second
constexpr float ExitSpeedDivisor = 1.75f;

} // namespace

void DashCharacter::ReadLightDashInput(const GameInput& input) {
    if (!input.YButton.Pressed || !CanLightDash(Reach)) return;

    // The nearest ring need not be the one that allowed the dash, and so may lie on no curve.
    const int ring = ClosestLightDashRing(Reach);
    const Ref<BezierCurve> curve = ring >= 0 ? GetRingSpline(ring) : nullptr;
    if (!curve || curve->Length() <= 0) return;
    PlanLightDash(*curve, *LightDashRings[ring]->GetComponent<Ring>());
    Enter(STATE(*this, StateLightDash));
}

void DashCharacter::PlanLightDash(BezierCurve& curve, const Ring& first) {
    const Vector3 tangent = curve.GetTangent(first.SplineTime);
    // Starts from a fresh record, so that neither IsOnCurve nor the limits of an earlier dash
    // carry over.
    Line = {};
    Line.Curve = curve;
    Line.CurveLength = curve.Length();
    Line.GroundDash = first.GroundLightDash;
    // 1 when the character faces the way the curve's time grows, -1 when it faces the other way.
    // Later steps along the curve and its tangents are multiplied by it.
    Line.Direction = Sign(Dot(tangent, Forward()));
    // On a curve 10 units long, a ring at 0.4 is joined at 0.35 going forward and at 0.45 going
    // backward.
    Line.SplineTime = Clamp01(first.SplineTime - Line.Direction * RunUp / Line.CurveLength);
    Line.StartDirection = Forward();
    Line.TargetDirection = tangent * Line.Direction;
    Line.StartPosition = Position();
    // Point reads the curve, the spline time and GroundDash, so those must be set by now.
    Line.TargetPosition = Line.Point();
}

Vector3 DashCharacter::LightDashRun::Point() const {
    const Vector3 point = Curve->GetPosition(SplineTime);
    return GroundDash ? LightDashGroundPos(point) : point;
}

void DashCharacter::StateLightDashStart() {
    PlayerState = "LightDash";
    MaxRayLenght = DashRayLength;
    Line.Speed = CurSpeed;
    Line.StartTime = Now();
}

void DashCharacter::StateLightDash() {
    PlayerState = "LightDash";
    PlayAnimation("Light Dash", "On Light Dash");
    // Without a curve or a tangent there is no way to head, so the dash is given up before it
    // moves the body.
    if (!Line.Curve || Line.TargetDirection == Vector3::Zero) {
        Enter(STATE(*this, StateGround));
        return;
    }
    // PlaceOnLine moves the body, and leftover velocity would push it off the line.
    SetVelocity(Vector3::Zero);
    // Ten full speeds per second bring a standing character to dash speed in 0.1 s.
    Line.Speed = Min(Line.Speed + SpeedUpRate * Dash.c_lightdash_speed * StepLength, Dash.c_lightdash_speed);
    CurSpeed = Line.Speed;
    LockControls = true;
    PoseMesh();
    if (Line.IsOnCurve) FollowLine();
    else ApproachLine();
}

void DashCharacter::StateLightDashEnd() { MaxRayLenght = NormalRayLength; }

void DashCharacter::ApproachLine() {
    const float distance = Distance(Line.StartPosition, Line.TargetPosition);
    // The share of the approach covered: 2 units at 20 units per second take 0.1 s. Infinity lets
    // a character already at the target join the curve without dividing by 0.
    const float progress = distance > 0 ? Since(Line.StartTime) / distance * Line.Speed : Infinity;
    Line.IsOnCurve = progress > 1;
    PlaceOnLine(Lerp(Line.StartPosition, Line.TargetPosition, progress),
                Slerp(Line.StartDirection, Line.TargetDirection, progress));
    if (FrontalCollision) EndLightDash();
}

void DashCharacter::FollowLine() {
    // Turns units into a share of the curve: 20 units per second over 0.02 s on a length of 10
    // moves the time by 0.04.
    Line.SplineTime += Line.Speed * StepLength / Line.CurveLength * Line.Direction;
    const Vector3 heading = Line.Curve->GetTangent(Line.SplineTime) * Line.Direction;
    LimitLineToLastRing(heading);
    if (Line.SplineTime < Line.MinTime || Line.SplineTime > Line.MaxTime) EndLightDash();
    PlaceOnLine(Line.Point(), heading);
}

void DashCharacter::LimitLineToLastRing(Vector3 heading) {
    int index = 0;
    // When no ring is found, the limit set in an earlier step stands, and that is what ends the
    // dash.
    if (!LastLightDashRing(heading, index)) return;
    const auto last = LightDashRings[index]->GetComponent<Ring>();
    if (!last) return;
    float& limit = Line.Direction > 0 ? Line.MaxTime : Line.MinTime;
    // Only the limit ahead is moved. On a length of 10, a last ring at 0.8 gives 0.9 going forward
    // and 0.7 going backward.
    limit = Clamp01(last->SplineTime + Line.Direction * RunOut / Line.CurveLength);
}

void DashCharacter::PlaceOnLine(Vector3 position, Vector3 heading) {
    const bool followsGround = Line.GroundDash && RaycastHit;
    if (heading != Vector3::Zero) SetRotation(LookRotation(heading, followsGround ? RaycastHit.Normal : Vector3::Up));
    _Rigidbody->MovePosition(position);
}

void DashCharacter::EndLightDash() {
    if (IsGrounded()) {
        // Dividing by 1.75 rather than 2 leaves about 14% more than the mean: 20 and 50 give 40.
        CurSpeed = (Tuning.c_run_speed_max + Dash.c_lightdash_speed) / ExitSpeedDivisor;
        Enter(STATE(*this, StateGround));
    } else {
        Enter(STATE(*this, StateSlowFall));
    }
}

} // namespace game
