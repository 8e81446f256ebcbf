/*
 * Throws the sky gem and pulls the character after it. ReadSkyGem enters StateGunDrive, which puts
 * a gem in his hand, holds it to build up power and then lets it go. OnGunDriveMove takes a
 * target, a duration and a speed, and enters StateGunDriveMove, which flies towards the target for
 * that long and then falls until he lands. GunDriveTimer times first the hold and then the throw.
 * While SkyGemObject is set, ReadSkyGem starts no other throw.
 */
#include "engine/physics/Collider.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/characters/lead/effects/VarkoEffects.h"
#include "game/characters/lead/gems/SkyGem.h"
#include "game/core/input/GameInput.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Varko_New_Lua;

namespace {

constexpr Vector3 Grip{0.05f, 0, -0.07f}; ///< where the gem lies, seen from the hand

// Impulses.
constexpr float PlainThrow = 200;
constexpr float FullThrow = 300;
constexpr float ThrowLift = 20;

// Seconds.
constexpr float ShortestHold = 0.2f;
constexpr float FullChargeTime = 2;
constexpr float LetGoTime = 0.125f;
constexpr float ThrowLength = 0.35f;

constexpr float PullLift = 5;                        ///< units per second
constexpr ByLevel PullAttackTime{0, 0.5f, Infinity}; ///< seconds
constexpr float PullHitRadius = 1.1f;
constexpr float LaunchPitch = 30; ///< degrees
constexpr float FlightPitch = 90; ///< degrees: head first
constexpr float PitchRate = 5;    ///< per second

Quaternion Pitched(Vector3 direction, float degrees) { return LookRotation(direction) * Euler(degrees, 0, 0); }

} // namespace

void VarkoNew::ReadSkyGem(const GameInput& input) {
    using Press = PressLatch::Press;
    // Read ahead of the early returns, so that the latch follows the trigger even while another
    // gem is active.
    const Press press = ThrowButton.Read(input.RightTrigger.Holding, input.RightTrigger.Released);
    // A pull clears this flag, so after one he must touch the ground before he can throw from the
    // air again.
    if (PlayerState == "Ground") CanGunDrive = true;
    if (ActiveGem != Gem::Sky || SkyGemObject || Gauge() <= c_sky) return;

    if (PlayerState == "Ground") {
        // On the ground nothing starts until the latch has told a short press from a long one. In
        // the air the press itself is enough.
        if (press == Press::None || !ShouldAlignOrFall(false)) return;
        GunDriveSnipe = press == Press::Long;
        Enter(STATE(*this, StateGunDrive));
        if (GunDriveSnipe) Camera->ChangeState(PlayerCamera::State::FirstPerson);
    } else if (PlayerState == "Air" || (PlayerState == "Jump" && JumpLimit == 0)) {
        if (CanGunDrive && input.RightTrigger.Pressed) Enter(STATE(*this, StateGunDrive));
    }
}

void VarkoNew::StateGunDriveStart() {
    PlayerState = "GunDrive";
    if (IsGrounded()) PlayAnimation("Gun Drive", "On Gun Drive");
    if (GunDriveSnipe) HUD->UseCrosshair(false);
    ThrewGem = false;
    UsingSkyGem = true;
    GunDriveTimer = Now();
    GunDriveState = ThrowPhase::Holding;
    GunDriveSources.Start();
    TakeSkyGemInHand();
    AirMotionVelocity = Velocity();
}

void VarkoNew::TakeSkyGemInHand() {
    // The grip is an offset in the hand's own axes, so it is turned into world space before it is
    // added.
    const Vector3 place = HandPoint->Position() + HandPoint->TransformDirection(Grip);
    SkyGemObject = Instantiate(HandItem, place, HandPoint->Rotation());
    // Without this, the gem could strike the thrower as it leaves his hand.
    IgnoreCollisions(Object(), *SkyGemObject);
    SkyGemObject->SetParent(HandPoint);
}

void VarkoNew::StateGunDrive() {
    PlayerState = "GunDrive";
    const bool isGrounded = IsGrounded();
    if (isGrounded) {
        StandToThrow();
    } else {
        CarryForward();
        ApplyGravity();
        Fly();
    }
    if (GunDriveState == ThrowPhase::Holding) {
        HoldSkyGem(isGrounded);
        return;
    }
    PlayAnimation("Gun Drive End", "On Gun Drive");
    // HoldSkyGem restarted the timer, so the gem leaves the hand 0.125 seconds into the throw and
    // the state ends at 0.35.
    if (!ThrewGem && Since(GunDriveTimer) > LetGoTime) ThrowSkyGem(isGrounded);
    if (Since(GunDriveTimer) > ThrowLength) ReturnToGroundOrAir();
}

void VarkoNew::StandToThrow() {
    LockControls = true;
    CurSpeed = 0;
    const Vector3 view = (Position() - Camera->Position()).WithY(0);
    // With the camera straight above or below him, the flattened view is zero and gives no
    // direction to turn to.
    if (GunDriveSnipe && view != Vector3::Zero) {
        SetRotation(Slerp(Rotation(), LookRotation(view), StepLength * Tuning.c_rotation_speed));
    }
    AlignToGround();
    SetVelocity(Vector3::Zero);
    PoseMesh();
}

void VarkoNew::HoldSkyGem(bool isGrounded) {
    const float held = Since(GunDriveTimer);
    // Only an aimed throw from the ground gains power: 1 second of holding gives 200 + 100 * 0.5 =
    // 250, and 2 seconds give 300.
    ThrowPower = isGrounded && GunDriveSnipe ? Lerp(PlainThrow, FullThrow, held / FullChargeTime) : PlainThrow;
    GunDriveSources.Sustain();
    if (!isGrounded) PlayAnimation("Roll", "On Roll");
    // In the air the hold ends on its first step. On the ground it lasts over 0.2 seconds even if
    // the trigger was let go sooner, and then until the release.
    if (!isGrounded || (held > ShortestHold && !Controls().RightTrigger.Holding)) {
        GunDriveTimer = Now();
        GunDriveState = ThrowPhase::Throwing;
    }
}

void VarkoNew::ThrowSkyGem(bool isGrounded) {
    ThrewGem = true;
    const Vector3 aim = isGrounded && GunDriveSnipe ? Camera->Forward() : Forward();
    const auto gem = SkyGemObject->GetComponent<SkyGem>();
    gem->SetEnabled(true);
    // The lift tilts a level plain throw by about 6 degrees, 20 up against 200 forward.
    gem->SetGem(*this, aim * ThrowPower + Vector3::Up * ThrowLift);
    VarkoEffects->CreateSkyGemFX();
    if (GunDriveSnipe) HUD->UseCrosshair(true);
    HUD->DrainActionGauge(c_sky);
    GunDriveSources.Stop();
    // Cleared at the throw, so StandToThrow stops turning him with the camera for the rest of the
    // state.
    GunDriveSnipe = false;
}

void VarkoNew::StateGunDriveEnd() {
    // If the state ends before the throw, the gem is still in his hand. Destroying it and clearing
    // the reference lets ReadSkyGem start again.
    if (!ThrewGem) Destroy(std::exchange(SkyGemObject, nullptr));
    HUD->UseCrosshair(true);
    if (Camera->CameraState == PlayerCamera::State::FirstPerson) Camera->ChangeState(PlayerCamera::State::EventFadeOut);
    UsingSkyGem = false;
    GunDriveSnipe = false;
    GunDriveSources.Stop();
}

void VarkoNew::OnGunDriveMove(Vector3 position, float timer, float speed) {
    // A gem may strike after the character has died or the stage has ended; the pull is then
    // ignored.
    if (IsDead || PlayerState.IsAnyOf("Death", "FallDeath", "DrownDeath", "SnowBallDeath", "Result")) return;
    DrivePosition = position;
    DriveMoveTimer = timer;
    DriveMoveSpeed = speed;
    Enter(STATE(*this, StateGunDriveMove));
}

// Worked out from the current position on every step of the flight, so the course keeps bending
// towards the target. The lift comes on top of the speed: a level pull at 20 moves 20 forward and
// 5 up.
Vector3 VarkoNew::PullVelocity() const {
    return Vector3::Up * PullLift + Normalized(DrivePosition - Position()) * DriveMoveSpeed;
}

void VarkoNew::StateGunDriveMoveStart() {
    PlayerState = "GunDriveMove";
    DriveStartTime = Now();
    MoveEnded = false;
    AirMotionVelocity = PullVelocity();
    // Heading and mesh keep to this first direction for the whole flight, even as the velocity
    // changes.
    DriveStartDirection = Normalized(AirMotionVelocity);
    Face(DriveStartDirection);
    DriveMeshLaunchRot = Pitched(DriveStartDirection, LaunchPitch);
    for (const Ref<AudioSource>& source : Jump123Sources) source->Play();
    VarkoEffects->CreateGunDriveMoveFX();
    CanGunDrive = false;
}

void VarkoNew::StateGunDriveMove() {
    PlayerState = "GunDriveMove";
    // At level 0 the time is 0, so the pull never hits. Level 1 hits for half a second, and level
    // 2 until MoveEnded is set in the fall.
    GunDriveAttack = !MoveEnded && Since(DriveStartTime) < AtLevel(PullAttackTime);
    if (GunDriveAttack) AttackSphere(BodyCentre(), PullHitRadius, RammingForce(), 1);
    if (Since(DriveStartTime) < DriveMoveTimer) FlyToGem();
    else FallAfterPull();
}

void VarkoNew::FlyToGem() {
    PlayAnimation("Spring Jump", "On Spring");
    DriveMeshLaunchRot = Slerp(DriveMeshLaunchRot, Pitched(DriveStartDirection, FlightPitch), StepLength * PitchRate);
    GeneralMeshRotation = DriveMeshLaunchRot;
    AirMotionVelocity = PullVelocity();
    Face(DriveStartDirection);
    SetVelocity(AirMotionVelocity);
    LockControls = true;
    CurSpeed = BodySpeed();
    AlignToGround();
}

void VarkoNew::FallAfterPull() {
    if (AirMotionVelocity.y > 0) PlayAnimation("Spring Jump", "On Spring");
    else if (!std::exchange(MoveEnded, true)) PlayAnimation("Roll And Fall", "On Roll And Fall");
    CarryForward();
    ApplyGravity();
    Fly();
    Jump123Sources[0]->Stop();
    if (IsOnWalkableGround()) Enter(STATE(*this, StateGround));
}

void VarkoNew::StateGunDriveMoveEnd() {
    GunDriveAttack = false;
    Jump123Sources[0]->Stop();
}

} // namespace game
