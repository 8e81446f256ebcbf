/*
 * Holds a launch velocity of its own and writes it to the body in each step, so gravity adds up
 * here and not in the body. Start must come first, since it sets the player that the other methods
 * use and clears the once-only flags. The body is kept level along the heading, while
 * `MeshLaunchRot` tilts the model separately until a launcher shows it. The landing methods end
 * the flight by changing the player's machine state.
 */
#include "game/objects/launchers/Flight.h"

#include "game/core/helpers/Helper.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/PlayerEvents.h"

namespace game {
namespace {

constexpr float RightingSpeed = 200; ///< degrees per second
constexpr float BoardDrift = 6;      ///< units per second

} // namespace

void DriftBoard(PlayerBase& rider) {
    if (rider.PlayerPrefab != PlayerBase::Prefab::snow_board) return;
    // A rider already faster than the drift, or with the stick at rest, is left as they are.
    if (rider.CurSpeed > BoardDrift || rider.TargetDirection == Vector3::Zero) return;
    rider.Object().SetForward(rider.TargetDirection);
    rider.CurSpeed = BoardDrift;
}

void Flight::Start(PlayerBase& player, Vector3 velocity, float pitch) {
    Player = player;
    LaunchVelocity = velocity;
    StartLaunchVelocity = Normalized(velocity);
    // Aimed reads both velocities set above, one for the heading and one for the climb.
    MeshLaunchRot = Aimed(pitch);
    player.SetRotation(Level());
    Falling = OnStop = false;
}

float Flight::Climb() const { return Player->Velocity().y; }

void Flight::FlyLocked(float gravity) {
    Coast(gravity);
    Player->LockControls = true;
}

void Flight::Coast(float gravity) {
    Player->CurSpeed = Player->BodySpeed();
    Player->SetRotation(Level());
    // At a step of 0.02 s, a gravity of 9.81 takes about 0.196 off the climb each time.
    LaunchVelocity.y -= gravity * StepLength;
    Move();
}

void Flight::FlyFree() {
    DriftBoard(*Player);
    if (Player->CanSteerInAir()) {
        // Steering replaces the horizontal part only; the vertical speed gathered so far is kept.
        LaunchVelocity = (Player->Forward() * Player->CurSpeed).WithY(LaunchVelocity.y);
    }
    LaunchVelocity.y -= FreeGravity * StepLength;
    Player->TurnUpright();
    Move();
    Player->DoWallNormal();
}

void Flight::Move() const { Player->SetVelocity(LaunchVelocity); }

void Flight::CapSpeed() {
    // The exchange returns the old flag, so only the first call caps: 50 with a top speed of 40
    // becomes 40, and 30 stays.
    if (!std::exchange(OnStop, true)) Player->CurSpeed = Min(Player->CurSpeed, Player->TopSpeed);
}

// A vertical flight has no heading of its own, and leaves the player theirs.
Vector3 Flight::Heading() const {
    constexpr float leastDrift = 1e-3f; // units per second; below it lies the rounding of a vertical axis
    const Vector3 drift = LaunchVelocity.WithY(0);
    return Helper::MakePlanar(Length(drift) > leastDrift ? drift : Player->Forward());
}

Quaternion Flight::Level() const { return LookRotation(Heading()); }

Quaternion Flight::Aimed(float pitch) const {
    // The climb angle is taken off the pitch. At a pitch of 90, a level launch tips the model by
    // 90 degrees, a rise of 0.5 by 60, and a vertical launch by none. The direction must have unit
    // length for Asin to give the angle.
    return Level() * Euler(pitch - Asin(StartLaunchVelocity.y) * RadiansToDegrees, 0, 0);
}

// Covers a share of the remaining angle: rate 5 at a step of 0.02 s closes a tenth of it, so the
// turn slows near its goal.
void Flight::TurnMesh(Quaternion goal, float rate) { MeshLaunchRot = Slerp(MeshLaunchRot, goal, rate * StepLength); }

void Flight::ShowLocked() const {
    Player->GeneralMeshRotation = MeshLaunchRot;
    Player->TargetDirection = Vector3::Zero;
}

void Flight::ShowTilted(Quaternion heading) const {
    // A rotation has two quaternions; the parts of two rotations fit together only when both lie on one side.
    const float side = Sign(Dot(heading, MeshLaunchRot));
    // The turn (y, w) comes from the heading and the tilt (x, z) from the launch pose. Such a
    // mixture no longer has unit length, hence the normalizing.
    Player->GeneralMeshRotation =
        Normalized(Quaternion(MeshLaunchRot.x * side, heading.y, MeshLaunchRot.z * side, heading.w));
}

void Flight::FlyReleased() {
    // Turns at a steady rate, so 90 degrees take 0.45 s.
    MeshLaunchRot = RotateTowards(MeshLaunchRot, Level(), RightingSpeed * StepLength);
    ShowTilted(Player->Rotation());
    FlyFree();
}

void Flight::Animate(bool rising) {
    if (rising) Player->PlayAnimation("Spring Jump", "On Spring");
    else if (!Falling) Player->PlayAnimation("Roll And Fall", "On Roll And Fall");
    Falling = !rising;
}

void Flight::LandIfGrounded() const {
    if (Player->IsGrounded()) TouchDown(*Player);
}

void Flight::LandOrHitWall() const {
    LandIfGrounded();
    // Tested last, so "StateAir" is the final request when ground and wall are met together.
    if (Player->FrontalCollision) Player->SetMachineState("StateAir");
}

void TouchDown(PlayerBase& player) {
    player.PositionToPoint();
    player.SetMachineState("StateGround");
    if (player.RaycastHit) player.PlayerManager->PlayerEvents->CreateLandFXAndSound();
}

} // namespace game
