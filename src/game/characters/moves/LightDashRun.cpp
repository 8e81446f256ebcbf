/*
 * Carries a player along a curve of rings, in two stages. Plan picks the curve, the direction and
 * the joining point; Start then notes the time and speed. Each Step speeds up and either
 * approaches the joining point in a straight line or follows the curve until it passes a limit.
 * Plan must have succeeded before Start and Step are of use, since they build on what it stored.
 */
#include "game/characters/moves/LightDashRun.h"

#include "engine/physics/RigidBody.h"
#include "game/core/curves/BezierCurve.h"
#include "game/objects/rings/Ring.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

// Units.
constexpr float RunUp = 0.5f; ///< the dash joins the line this far before its first ring
constexpr float RunOut = 1;   ///< and leaves it this far past the last
constexpr float DashRayLength = 2.75f;

constexpr float SpeedUpRate = 10; ///< full speeds gained per second

} // namespace

bool LightDashRun::Plan(PlayerBase& player, float reach, bool runsOut) {
    if (!player.CanLightDash(reach)) return false;

    // The nearest ring need not be the one that allowed the dash, and so may lie on no curve.
    const int ring = player.ClosestLightDashRing(reach);
    const Ref<BezierCurve> curve = player.GetRingSpline(ring);
    // All refusals come before the reset below, so a failed plan leaves the previous run as it
    // was.
    if (!curve || curve->Length() <= 0) return false;

    const Ring& first = *player.LightDashRings[ring]->GetComponent<Ring>();
    const Vector3 tangent = curve->GetTangent(first.SplineTime);
    *this = {};
    Curve = curve;
    RunsOut = runsOut;
    CurveLength = curve->Length();
    GroundDash = first.GroundLightDash;
    // 1 when the player faces along the curve, -1 when against it; later steps along the curve are
    // multiplied by it.
    Direction = Sign(Dot(tangent, player.Forward()));
    // Turns units into a share of the curve: with a length of 20 and the ring at 0.5, the dash
    // joins at 0.475 going forward and at 0.525 going back.
    SplineTime = Clamp01(first.SplineTime - Direction * RunUp / CurveLength);
    StartDirection = player.Forward();
    TargetDirection = tangent * Direction;
    StartPosition = player.Position();
    // Point reads Curve, SplineTime and GroundDash, so those must be set first.
    TargetPosition = Point();
    return true;
}

void LightDashRun::Start(PlayerBase& player) {
    player.MaxRayLenght = DashRayLength;
    Speed = player.CurSpeed;
    StartTime = Now();
}

LightDashRun::Outcome LightDashRun::Step(PlayerBase& player, float topSpeed) {
    player.PlayAnimation("Light Dash", "On Light Dash");
    if (!Curve || TargetDirection == Vector3::Zero) return Outcome::Lost;

    player.SetVelocity(Vector3::Zero);
    // From rest, full speed takes a tenth of a second. A player already faster is held to the top
    // speed at once.
    Speed = Min(Speed + SpeedUpRate * topSpeed * StepLength, topSpeed);
    player.CurSpeed = Speed;
    player.LockControls = true;
    player.PoseMesh();
    return IsOnCurve ? Follow(player) : Approach(player);
}

LightDashRun::Outcome LightDashRun::Approach(PlayerBase& player) {
    const float distance = Distance(StartPosition, TargetPosition);
    // At speed 40 with 4 units to go, 0.05 seconds give 0.5. A player already at the joining point
    // counts as arrived, which also avoids dividing by zero.
    const float progress = distance > 0 ? Since(StartTime) / distance * Speed : Infinity;
    IsOnCurve = progress > 1;
    Place(player, Lerp(StartPosition, TargetPosition, progress), Slerp(StartDirection, TargetDirection, progress));
    return player.FrontalCollision ? Outcome::Blocked : Outcome::Flying;
}

LightDashRun::Outcome LightDashRun::Follow(PlayerBase& player) {
    // At speed 50, a step of 0.02 seconds on a curve 20 long advances by 0.05.
    SplineTime += Speed * StepLength / CurveLength * Direction;
    const Vector3 heading = Curve->GetTangent(SplineTime) * Direction;
    // Comes before the check against the limits, so that this step already uses the new ones.
    LimitToLastRing(player, heading);
    Place(player, Point(), heading);
    return SplineTime < MinTime || SplineTime > MaxTime ? Outcome::Finished : Outcome::Flying;
}

void LightDashRun::LimitToLastRing(const PlayerBase& player, Vector3 heading) {
    int index = 0;
    // With no last ring found, the limits stay as they were.
    if (!player.LastLightDashRing(heading, index)) return;
    const auto last = player.LightDashRings[index]->GetComponent<Ring>();
    if (!last) return;
    const float past = last->SplineTime + Direction * RunOut / CurveLength;
    // With the last ring at 0.8 on a curve 20 long, a forward dash ends at 0.85, or at 1 when it
    // runs out. Going back, RunsOut has no effect.
    if (Direction > 0) MaxTime = RunsOut ? Max(past, 1.0f) : Min(past, 1.0f);
    else MinTime = Max(past, 0.0f);
}

void LightDashRun::Place(PlayerBase& player, Vector3 position, Vector3 heading) const {
    // On a ground dash the body tilts with the surface below it; without a hit it stays upright.
    const Vector3 up = GroundDash && player.RaycastHit ? player.RaycastHit.Normal : Vector3::Up;
    if (heading != Vector3::Zero) player.SetRotation(LookRotation(heading, up));
    player._Rigidbody->MovePosition(position);
}

Vector3 LightDashRun::Point() const {
    const Vector3 point = Curve->GetPosition(SplineTime);
    return GroundDash ? PlayerBase::LightDashGroundPos(point) : point;
}

} // namespace game
