#include "game/player/PlayerBase.h"

#include "engine/Physics.h"
#include "game/core/input/GameInput.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

/// A stick whose |x| + |y| is under this walks.
constexpr float RunTilt = 0.75f;

// Limits on the dot product of the steering and the motion.
constexpr float AirTurnLimit = -0.75f; ///< under it there is no turning in the air
constexpr float BrakeLimit = -0.15f;   ///< under it the player brakes

// How fast speed above the cap is lost, in units per second squared.
constexpr float GroundOverspeedLoss = 20;
constexpr float AirOverspeedLoss = 35;

// Times the deceleration.
constexpr float CoastBrake = 1.5f; ///< with the stick at rest
constexpr float GroundBrake = 2;   ///< with the stick against the motion
constexpr float AirBrake = 1.5f;

constexpr float AirTurnShare = 0.75f; ///< of the turn rate that a character asks for

/// A key that is joined to its neighbours by straight lines.
constexpr Keyframe Corner(float speed, float rate) {
    return {.Time = speed, .Value = rate, .InWeight = 0, .OutWeight = 0};
}

} // namespace

void PlayerBase::GenerateRotationCurve() {
    if (PlayerPrefab == Prefab::varko_fast) {
        RotOverSpdCurve.Keys = {Corner(0, 3), Corner(30, 1.5f), Corner(55, 1), Corner(80, 0.875f), Corner(120, 0.875f)};
    } else {
        RotOverSpdCurve.Keys = {{0, 10}, {TopSpeed, 5}};
        RotOverSpdCurve.SmoothTangents(1);
    }
}

Vector3 PlayerBase::Velocity() const { return _Rigidbody->Velocity(); }

void PlayerBase::SetVelocity(Vector3 velocity) { _Rigidbody->SetVelocity(velocity); }

Vector3 PlayerBase::StickDirection() const {
    const GameInput::Axis& stick = Controls().LeftStick;
    const float yaw = Camera ? EulerAngles(Camera->Object().LocalRotation()).y : 1;
    const Vector3 level = Normalized(AngleAxis(yaw, Vector3::Up) * Vector3{stick.X, 0, stick.Y});
    return FromToRotation(Vector3::Up, Up()) * level;
}

void PlayerBase::RotatePlayer(float airRotSpeed, bool useOverride, float overrideValue) {
    const GameInput::Axis& stick = Controls().LeftStick;
    TargetDirection = StickDirection();
    const bool steers = TargetDirection != Vector3::Zero;
    WalkSwitch = steers && Abs(stick.X) + Abs(stick.Y) < RunTilt && !IsOnWall && !LockControls;
    if (!steers) return;

    const bool hasUp = Cross(TargetDirection, RaycastHit.Normal) != Vector3::Zero;
    const Quaternion goal =
        hasUp ? LookRotation(TargetDirection, RaycastHit.Normal) : FromToRotation(Vector3::Forward, TargetDirection);
    const float rate = useOverride ? overrideValue : TurnRate(airRotSpeed);
    SetRotation(Slerp(Rotation(), goal, rate * StepLength));
}

/// The share of the remaining turn that is made per second.
float PlayerBase::TurnRate(float airRotSpeed) {
    if (IsGrounded()) return RotOverSpdCurve.Evaluate(CurSpeed);
    return SteeringAlongMotion() < AirTurnLimit && !LockControls ? 0 : airRotSpeed * AirTurnShare;
}

/// 1 when the stick points the way that the body moves, -1 when it points against it.
float PlayerBase::SteeringAlongMotion() const { return Dot(TargetDirection, Normalized(Velocity())); }

void PlayerBase::AccelerationSystem(float acceleration, float deceleration) {
    if (FrontalCollision || TargetDirection == Vector3::Zero) {
        CurSpeed -= CoastBrake * deceleration * StepLength;
    } else if (CurSpeed > MaximumSpeed) {
        const float loss = IsGrounded() ? GroundOverspeedLoss : AirOverspeedLoss;
        CurSpeed = MoveTowards(CurSpeed, MaximumSpeed, StepLength * loss);
    } else {
        CurSpeed += acceleration * StepLength;
    }
    CurSpeed = Max(CurSpeed, 0.0f);

    // This may leave the speed below zero until the next step.
    if (SteeringAlongMotion() < BrakeLimit && CurSpeed > 0) {
        CurSpeed -= StepLength * deceleration * (IsGrounded() ? GroundBrake : AirBrake);
    }
}

void PlayerBase::AlignUp(Vector3 up) { SetRotation(FromToRotation(Up(), up) * Rotation()); }

void PlayerBase::AlignToGround() { AlignUp(RaycastHit.Normal); }

} // namespace game
