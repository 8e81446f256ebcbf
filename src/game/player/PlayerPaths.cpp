/*
 * Carries the player along a stage path. Entry builds the path's line, finds the player's place on
 * it as a share from 0 to 1, and hands over to a state that moves the body along that line. The
 * start method fixes the direction once, each step advances the share until it reaches an end or a
 * permitted jump breaks it off, and the end method turns the body to its last heading.
 */
#include "game/player/PlayerBase.h"

#include "engine/Physics.h"
#include "game/core/curves/BezierCurve.h"
#include "game/core/input/GameInput.h"
#include "game/objects/paths/PathSystem.h"

namespace game {
namespace {

/// Lets the ground probe keep hold of a surface that the line only roughly follows.
constexpr float PathRayLength = 1.75f;

// Entry and exit share this test, so a player who would join within a thousandth of either end is
// turned away instead of entering and leaving at once.
constexpr bool IsBetweenEnds(float time) { return time > 0.001f && time < 0.999f; }

/// A lane's last two samples may all but coincide, which would leave the runner without a heading at the exit.
void DropDoubledEnd(PathData& line) {
    const int last = line.position.Count() - 1;
    // At least three samples are needed, so that two remain to give the line a direction.
    if (last < 2 || Distance(line.position[last], line.position[last - 1]) > 0.01f) return;
    line.position.pop_back();
    line.normal.pop_back();
}

} // namespace

void PlayerBase::OnPathEnter(game::PathSystem& path, bool canJumpOff, float yOffset) {
    if (GetState() == "Path") return;
    const float across = path.PathDist(Position(), Forward());
    if (across < 0) return;

    PathData = path.BuildPathData(across);
    DropDoubledEnd(PathData);
    PathJumpOff = canJumpOff;
    PathYOffset = yOffset;
    LinearBezier = LinearBez(PathData.position);
    PathTime = LinearBezier.GetTime(game::PathSystem::FindClosestPoint(PathData, Position(), Forward()));
    if (IsBetweenEnds(PathTime)) StateMachine->ChangeState(STATE(*this, StatePath));
}

void PlayerBase::StatePathStart() {
    SetState("Path");
    if (PlayerPrefab == Prefab::snow_board) CurSpeed = BodySpeed();
    PathSpeed = CurSpeed;
    // Chosen once, from the way the player faces; a heading square to the line counts as forward.
    PathMoveDir = Dot(LinearBezier.GetTangent(PathTime), Forward()) >= 0 ? 1 : -1;
    MaxRayLenght = PathRayLength;
}

void PlayerBase::StatePath() {
    SetState("Path");
    if (IsOnBoard()) PlayAnimation("Board", "On Board");
    else PlayAnimation("Movement (Blend Tree)", "On Ground");
    LockControls = true;
    TargetDirection = Vector3::Zero;

    if (PathSpeed < TopSpeed) PathSpeed += TopSpeed * StepLength;
    CurSpeed = PathSpeed;
    // Dividing by the length turns units into a share of the line: 20 units per second on a
    // 100-unit line adds 0.004 in a step of 0.02 seconds. The clamp makes an overrun land on
    // exactly 0 or 1, which ends the state below.
    PathTime = Clamp01(PathTime + PathSpeed / LinearBezier.Length() * StepLength * static_cast<float>(PathMoveDir));

    const Vector3 normal = PathData.normal[LinearBezier.GetSegment(PathTime)];
    GeneralMeshRotation = LookRotation(PathHeading(), normal);
    SetVelocity(Vector3::Zero);
    _Rigidbody->MovePosition(LinearBezier.GetPosition(PathTime) + normal * StandingHeight + Up() * PathYOffset);
    Object().SetUp(normal);
    if (!IsBetweenEnds(PathTime)) SetMachineState("StateGround");
}

void PlayerBase::StatePathEnd() {
    Object().SetForward(PathHeading());
    SnapMesh();
    if (PlayerPrefab == Prefab::snow_board) SetVelocity(Forward() * CurSpeed);
    // PositionToPoint probes the ground with this length, so it has to be back to normal first.
    MaxRayLenght = NormalRayLength;
    PositionToPoint();
}

Vector3 PlayerBase::PathHeading() const { return LinearBezier.GetTangent(PathTime) * static_cast<float>(PathMoveDir); }

void PlayerBase::ReadPathInput() {
    if (GetState() == "Path" && PathJumpOff && Controls().AButton.Pressed) SetMachineState("StateJump");
}

Ref<BezierCurve> PlayerBase::GetSpline(Name spline) {
    if (spline.IsEmpty()) return nullptr;
    return BezierCurve::Find((Name("Stage/Splines/") + spline.Text()).Text());
}

} // namespace game
