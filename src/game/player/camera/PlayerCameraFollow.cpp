#include "game/player/camera/PlayerCamera.h"

#include "game/core/helpers/Helper.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/CameraStyle.h"

namespace game {
namespace {

// Degrees per second at full tilt.
constexpr float OrbitSpeed = 125;
constexpr float AimSpeed = 70;

// Shares of the way to a stick's value, per step.
constexpr float AimSmoothing = StepLength * 15;
constexpr float OrbitSmoothing = StepLength * 10;

/// The stick stops raising a camera whose view points down more than this.
constexpr float SteepestView = -0.75f;

constexpr float AimDistance = 2;
constexpr float AimAllowance = 0.75f; ///< units above or below the target

constexpr float ProbeRadius = 0.25f;
constexpr float FloorClearance = 1; ///< units; lower, a panel's markings on the floor pass through the near plane
constexpr float LeanClearance = 2 * ProbeRadius;
constexpr int MostSlides = 50;

constexpr float RaisingTilt = 0.2f;                   ///< from which the stick counts as raising the camera
constexpr float DistantRiseSpeed = 0.5f * OrbitSpeed; ///< at which a camera at double distance climbs by itself

// A camera that the stick tilted settles back to this height over its target, measured from the ground under the
// player, by this share of the way per second, once the stick is let go and the player runs: left to the height
// allowance, it would go on looking steeply down, or up from the floor.
constexpr float RestingRise = 0.25f; ///< units; where a stage's camera starts on level ground
constexpr float SettleRate = 3;      ///< per second
constexpr float SettlingSpeed = 3;   ///< units per second; standing, the player may keep looking where he tilted it
constexpr float StickAtRest = 0.05f; ///< of the smoothed stick
constexpr float LevelEnough = 0.5f;  ///< the least up of the ground's normal: on a loop the camera swings its own way

// Units from the player's origin to the camera during a talk.
constexpr float TalkHeight = 0.45f, ShortTalkHeight = 0.375f, TallTalkHeight = 0.95f;
constexpr float TalkDistance = 1, TallTalkDistance = 1.5f;

// Driving, the camera swings round behind the way that the vehicle goes, back too while it reverses: left to trail
// the rider, it would stand aside as he backs, and in front of his face after a tight turn.
constexpr float TravelSwing = 2.5f;  ///< share of the angle per second
constexpr float SwingingSpeed = 1.5f; ///< units per second of travel, below which the camera stays where it stands

bool IsDriving(Name playerState) { return playerState.IsAnyOf("Jeep", "Bike"); }

float InvertSign(int option) { return option == 1 ? 1.0f : -1.0f; }

/// How far up a camera that is `depth` below its target must move to come within the allowances.
float OutsideBand(float depth, float above, float below) {
    return depth + above < 0 ? depth + above : Max(depth - below, 0.0f);
}

} // namespace

void PlayerCamera::ReadSticks() {
    const GameInput& input = Controls();
    const Settings::GameSettings& options = Settings::Options();
    LeftStickX = Lerp(LeftStickX, input.LeftStick.X, AimSmoothing);
    LeftStickY = Lerp(LeftStickY, -input.LeftStick.Y, AimSmoothing);
    if (!input.LeftBumper.Holding && !input.RightBumper.Holding) {
        RightStickX = Lerp(RightStickX, -input.RightStick.X * InvertSign(options.InvertCamX), OrbitSmoothing);
    }
    RightStickY = Lerp(RightStickY, -input.RightStick.Y * InvertSign(options.InvertCamY), OrbitSmoothing);
}

/// A bumper stands in for the right stick held fully to that side.
void PlayerCamera::ReadBumpers() {
    const GameInput& input = Controls();
    const float leftward = InvertSign(Settings::Options().InvertCamX);
    if (input.LeftBumper.Holding) RightStickX = Lerp(RightStickX, leftward, OrbitSmoothing);
    else if (input.RightBumper.Holding) RightStickX = Lerp(RightStickX, -leftward, OrbitSmoothing);
}

void PlayerCamera::StateNormalStart() { CameraState = State::Normal; }

void PlayerCamera::StateNormal() {
    CameraState = State::Normal;
    CameraNormalUpdate();
}

void PlayerCamera::CameraNormalUpdate() {
    const Vector3 view = Normalized(Target->Position() - Position());
    Orbit(Vector3::Up, RightStickX * OrbitSpeed);
    if (MultDistance) Orbit(Right(), DistantRiseSpeed);
    else if (view.y >= SteepestView || RightStickY <= RaisingTilt) Orbit(Right(), RightStickY * OrbitSpeed);
    SettleTilt();
    FollowTravel();
    ReadBumpers();

    MeasureDistance();
    const CameraStyle style = CameraStyle::Chosen();
    const Vector3 correction = view * (DistanceToTarget - Distance) + HeightCorrection();
    Object().Translate(correction * (FollowsFastCharacter() ? style.FastSpring : style.Spring));
}

void PlayerCamera::SettleTilt() {
    const bool runs = PlayerBase->IsGrounded() && !PlayerBase->IsOnWall && PlayerBase->GroundNormal.y > LevelEnough &&
                      PlayerBase->CurSpeed > SettlingSpeed;
    if (CameraState != State::Normal || MultDistance || Abs(RightStickY) > StickAtRest || !runs) return;
    const float reach = engine::Distance(Position(), Target->Position());
    if (reach <= RestingRise) return;
    const float pitch = Asin((Position().y - Target->Position().y) / reach) * RadiansToDegrees;
    // Behind a runner going downhill the camera stands higher, and lower behind one going uphill.
    const Vector3 ground = PlayerBase->GroundNormal;
    const float slope = Atan2(Dot(ground, Helper::MakePlanar(Target->Position() - Position())), Max(ground.y, 0.1f));
    const float restingPitch = (Asin(RestingRise / reach) + slope) * RadiansToDegrees;
    Orbit(Right(), (restingPitch - pitch) * Min(SettleRate * StepLength, 1.0f) / StepLength);
}

void PlayerCamera::FollowTravel() {
    const Vector3 travel = (Target->Position() - LastTargetPosition).WithY(0) / StepLength;
    LastTargetPosition = Target->Position();
    if (!IsDriving(PlayerBase->GetState()) || Abs(RightStickX) > StickAtRest) return;
    if (SquaredLength(travel) < Square(SwingingSpeed)) return;
    const Vector3 behind = -Normalized(travel), standing = Normalized((Position() - Target->Position()).WithY(0));
    if (SquaredLength(standing) == 0) return;
    const float angle = SignedAngle(standing, behind, Vector3::Up);
    Orbit(Vector3::Up, angle * Min(TravelSwing * StepLength, 1.0f) / StepLength);
}

void PlayerCamera::Orbit(Vector3 axis, float degreesPerSecond) {
    Object().RotateAround(Target->Position(), axis, degreesPerSecond * StepLength);
}

void PlayerCamera::MeasureDistance() { DistanceToTarget = engine::Distance(Position(), Target->Position()); }

Vector3 PlayerCamera::HeightCorrection() {
    const bool usesTargetFrame = PlayerBase->GetState() == "Grinding" || !PlayerBase->IsGrounded();
    const Vector3 up = usesTargetFrame ? Target->Up() : Vector3::Up;
    const float depth = Dot(Target->Position() - Position(), up);
    if (PlayerBase->IsShrunk()) return up * OutsideBand(depth, 1, 1);
    return up * OutsideBand(depth, Altitude * AltitudeMultpDown, Altitude * AltitudeMultpUp);
}

void PlayerCamera::KeepOutOfWalls() {
    const bool slides =
        CameraState == State::Normal || CameraState == State::EventFadeOut || CameraState == State::EventCFadeOut;
    const bool isPushed =
        CameraState == State::EventFadeIn || (CameraState == State::Event && EventMode() == CameraMode::TrailFadeIn);
    const float length = engine::Distance(Target->Position(), Position());
    if (slides) CameraCollision(length);
    if (slides || isPushed) CameraPush(length);
    if (CameraState == State::Normal) KeepAboveFloor();
}

/// Lifts a following camera that skims the floor, as it may behind a crest.
void PlayerCamera::KeepAboveFloor() {
    RaycastHit floor;
    if (!Raycast(Position(), Vector3::Down, floor, FloorClearance, layerMask, TriggerQuery::Ignore)) return;
    Object().Translate(Vector3::Up * (FloorClearance - floor.Distance));
}

/// Casts a sphere from the target toward the camera.
bool PlayerCamera::Probe(float length, RaycastHit& hit) const {
    const Vector3 origin = Target->Position();
    if (SphereCast(origin, ProbeRadius, Position() - origin, hit, length, layerMask, TriggerQuery::Ignore)) return true;

    // A sphere that starts out grazing a mesh is blind to all of it, which may be most of the stage.
    if (!Raycast(origin, Position() - origin, hit, length, layerMask, TriggerQuery::Ignore)) return false;
    hit.Distance = Max(hit.Distance - ProbeRadius, hit.Distance / 2);
    return true;
}

Vector3 PlayerCamera::LeanedFrom(Vector3 point, float lean) const {
    const Vector3 side = Right() * Sign(lean);
    RaycastHit wall;
    const bool isBlocked = Raycast(point, side, wall, Abs(lean) + LeanClearance, layerMask, TriggerQuery::Ignore);
    return point + side * (isBlocked ? Max(wall.Distance - LeanClearance, 0.0f) : Abs(lean));
}

/// Slides the camera along whatever hides the target, a little at a time.
void PlayerCamera::CameraCollision(float length) {
    RaycastHit hit;
    for (int slide = 0; slide < MostSlides && Probe(length, hit); ++slide) {
        const Vector3 outward = Normalized(Position() - Target->Position());
        const Vector3 across = Normalized(Cross(outward, -hit.Normal));
        const Vector3 alongWall = Normalized(Cross(across, hit.Normal));
        const Vector3 axis = Normalized(Cross(outward, -alongWall));
        Object().Translate(Normalized(Cross(axis, Forward())) * StepLength);
    }
}

/// Brings the camera in to this side of whatever still hides the target.
void PlayerCamera::CameraPush(float length) {
    RaycastHit hit;
    if (Probe(length, hit)) Object().Translate(Normalized(Target->Position() - Position()) * (length - hit.Distance));
}

void PlayerCamera::StateTalkStart() {
    CameraState = State::Talk;
    const bool isTall = PlayerBase->Is(PlayerBase::Prefab::ironel);
    TalkCamHeight = isTall ? TallTalkHeight : PlayerBase->Is(PlayerBase::Prefab::pemmo) ? ShortTalkHeight : TalkHeight;
    TalkCamDist = isTall ? TallTalkDistance : TalkDistance;
}

void PlayerCamera::StateTalk() {
    CameraState = State::Talk;
    Object().SetForward(-PlayerBase->Forward());
    SetPosition(PlayerBase->Position() + PlayerBase->Up() * TalkCamHeight + PlayerBase->Forward() * TalkCamDist);
}

void PlayerCamera::StateFirstPersonStart() {
    CameraState = State::FirstPerson;
    SetPosition(Target->Position() - Helper::MakePlanar(Forward()) * AimDistance);
}

void PlayerCamera::StateFirstPerson() {
    CameraState = State::FirstPerson;
    const Vector3 view = Normalized(Target->Position() - Position());
    Orbit(Vector3::Up, LeftStickX * AimSpeed);
    Orbit(Right(), LeftStickY * AimSpeed);

    MeasureDistance();
    const float rise = OutsideBand(Target->Position().y - Position().y, AimAllowance, AimAllowance);
    Object().Translate((view * (DistanceToTarget - AimDistance) + Target->Up() * rise) * DefaultSpringK);
    Face(Target->Position());
}

void PlayerCamera::StateDeathStart() { CameraState = State::Death; }

void PlayerCamera::StateDeath() { CameraState = State::Death; }

} // namespace game
