/*
 * Runs the attacks out of the air: a jump dash straight ahead, a homing flight to a marked target
 * and the rebound after a hit. ReadAirAttackInput passes a press to OnJumpDash, which picks the
 * flight by whether HomingTarget is set. A hit in either goes through OnAirStrikeHit to the
 * rebound, where a new press can chain the next attack. The start methods record the times and
 * positions from which the steps work out their progress.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/moves/HomingCharacter.h"
#include "game/core/input/GameInput.h"
#include "game/core/options/Settings.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {
namespace {

/// The values of the option `JumpdashType`.
enum JumpDashKind { Straight, Curved };

constexpr float DashBrakeShare = 0.75f;
constexpr float LevelFlight = 0.001f; ///< a vertical speed that keeps the body from counting as at rest

constexpr float ShortestFlight = 0.1f; ///< seconds
constexpr float LongestFlight = 0.3f;  ///< seconds
constexpr float LongestFlightDistance = 15;
constexpr float GiveUpAfter = 5; ///< flight times

constexpr float ReboundSpeed = 6.3765f;

} // namespace

ENGINE_REGISTER(HomingCharacter);

void HomingCharacter::Register(ClassTable<HomingCharacter>& table) {
    table.Base<Character>();
    table.Field("JumpDashKickback", &HomingCharacter::JumpDashKickback);
    table.ReadOnly("JumpDashSpeed", &HomingCharacter::JumpDashSpeed);
    table.ReadOnly("HomingTime", &HomingCharacter::HomingTime);
    table.Method("StateJumpDashStart", &HomingCharacter::StateJumpDashStart);
    table.Method("StateJumpDashEnd", &HomingCharacter::StateJumpDashEnd);
    table.Method("StateHomingStart", &HomingCharacter::StateHomingStart);
    table.Method("StateHomingEnd", &HomingCharacter::StateHomingEnd);
    table.Method("StateAfterHomingStart", &HomingCharacter::StateAfterHomingStart);
}

void HomingCharacter::UpdateTarget() {
    // The search pauses during the flight, so that it cannot switch to another target halfway.
    if (PlayerState != "Homing") HomingTarget = FindHomingTarget(false);
}

// Needs a target; OnJumpDash and StateHoming check for one before this is reached.
Vector3 HomingCharacter::HomingAim() const { return HomingTarget->Position() + Vector3::Up * Dash.HomingAimHeight; }

float HomingCharacter::JumpDashBrake() const { return DashBrakeShare * Dash.c_homing_brake; }

float HomingCharacter::JumpDashTime() const {
    return Settings::Options().JumpdashType == Straight ? Dash.c_homing_time : Dash.c_homing_e3_time;
}

bool HomingCharacter::OnJumpDash() {
    // Noted before the state changes, so the result tells which attack was chosen.
    const bool homes = static_cast<bool>(HomingTarget);
    Enter(homes ? STATE(*this, StateHoming) : STATE(*this, StateJumpDash));
    return homes;
}

bool HomingCharacter::StrikeFromAir(Vector3 force) {
    return AttackSphere(Position(), Dash.c_collision_homing, force, Dash.c_homing_damage);
}

void HomingCharacter::StateJumpDashStart() {
    PlayerState = "JumpDash";
    MaxRayLenght = NormalRayLength;
    JumpDashLength = JumpDashTime();
    JumpDashStartTime = Now();
    JumpDashSpeed = Dash.c_homing_spd;
    // A curved dash drops its vertical speed first, so that gravity bends it down from level
    // flight.
    if (Settings::Options().JumpdashType == Curved) {
        AirMotionVelocity = Velocity().WithY(0);
        SetVelocity(AirMotionVelocity);
    }
}

void HomingCharacter::StateJumpDash() {
    PlayerState = "JumpDash";
    AnimateAirAttack();
    PoseMesh();
    TurnUpright();

    JumpDashSpeed -= JumpDashBrake() * StepLength;
    CurSpeed = JumpDashSpeed;
    CarryForward();
    if (Settings::Options().JumpdashType == Straight) AirMotionVelocity.y = LevelFlight;
    else ApplyGravity();
    SetVelocity(AirMotionVelocity);

    if (Since(JumpDashStartTime) > JumpDashLength || FrontalCollision) Enter(STATE(*this, StateAir));
    // Tested even after the dash has timed out or met a wall, so a hit in its last step still
    // counts.
    if (StrikeFromAir(Forward() * CurSpeed)) OnAirStrikeHit();
    LandOnWalkableGround();
}

void HomingCharacter::StateHomingStart() {
    PlayerState = "Homing";
    // Stays at zero for the flight; StateHomingEnd and StateAfterHomingStart both restore it.
    MaxRayLenght = 0;
    const Vector3 toTarget = HomingAim() - Position();
    HAStartTime = Now();
    // The time grows with the square of the distance: 7.5 units take 0.1 + 0.2 * 0.25 = 0.15
    // seconds, and 15 units take 0.3.
    HomingTime = Lerp(ShortestFlight, LongestFlight, Square(Length(toTarget) / LongestFlightDistance));
    DirectionToTarget = Normalized(toTarget);
    HomingDirection = DirectionToTarget;
    HAForward = Forward();
    HAStartPos = Position();
    HATag = HomingTarget->Tag();
}

void HomingCharacter::StateHoming() {
    PlayerState = "Homing";
    AnimateAirAttack();
    LockControls = true;
    if (!HomingTarget || HomingTarget->Tag() != HATag) Enter(STATE(*this, StateAir));
    // Only a missing target stops the step here. One whose tag has changed can still be struck
    // below.
    if (!HomingTarget) return;

    // HomingTime is at least 0.1, so the division is sound. The share may run past 1.
    const float progress = Since(HAStartTime) / HomingTime;
    SetVelocity(Vector3::Zero);
    if (!Face(HomingDirection)) Face(HAForward);
    PoseMesh();
    // Measured from the fixed start to where the target is now, so a moving target is followed. By
    // default half the time covers a quarter of the way. The velocity is zeroed above so that it
    // adds nothing to this path.
    _Rigidbody->MovePosition(Lerp(HAStartPos, HomingAim(), HomingProgress(progress)));

    if (StrikeFromAir(DirectionToTarget * Dash.c_homing_power)) OnAirStrikeHit();
    // A flight of 0.15 seconds that hits nothing is given up after 0.75.
    if (progress > GiveUpAfter || FrontalCollision) Enter(STATE(*this, StateAir));
}

void HomingCharacter::StateHomingEnd() {
    MaxRayLenght = NormalRayLength;
    // The heading survives only when the flight ended on a rail and the character asks to keep it.
    if (!RailKeepsHeading() || PlayerState != "Grinding") HomingDirection = Vector3::Zero;
}

void HomingCharacter::StateAfterHomingStart() {
    PlayerState = "AfterHoming";
    MaxRayLenght = NormalRayLength;
    PlaySound(JumpDashKickback);
    if (Traits.HasJumpVoice) Shout(VoiceGroup::Jump);
    AHEnterTime = Now();
    // Taken as held until ReadReboundInput sees A let go; it does not turn true again within the
    // same rebound.
    HAPressed = true;
    HitFrame = World::Current().Time.Frame();
    HasLookedAgain = false;
    AirMotionVelocity = Velocity();
}

void HomingCharacter::AnimateRebound() { Animator->SetTrigger("On After Homing"); }

void HomingCharacter::StateAfterHoming() {
    PlayerState = "AfterHoming";
    HasLookedAgain = World::Current().Time.Frame() > HitFrame;
    AnimateRebound();
    CarryForward();
    // Letting go of A after 0.3 seconds ends the rise at once, since the shorter limit of 0.25 has
    // already passed.
    Rebound(AHEnterTime, HAPressed ? HeldRebound : ShortRebound);
}

void HomingCharacter::Rebound(float start, float length) {
    if (Since(start) <= length) {
        // Set anew each step, so the rise is steady: about 1.6 units in the short rebound and 2.9
        // in the held one.
        AirMotionVelocity.y = ReboundSpeed;
        CurSpeed = 0;
    } else {
        ApplyGravity();
    }
    Fly();
    LandOnWalkableGround();
}

void HomingCharacter::ReadAirAttackInput(const GameInput& input, bool isLaunched) {
    const bool isReleased = isLaunched && !LockControls;
    if (!isReleased && !PlayerState.IsAnyOf("Jump", "Air", "AfterHoming")) return;

    if (PlayerState == "AfterHoming") ReadReboundInput(input);
    else if (input.AButton.Pressed && (isReleased || (PlayerState == "Jump" && ReleasedKey))) OnJumpDash();
    ReadMoreAirInput(input);
}

void HomingCharacter::ReadReboundInput(const GameInput& input) {
    if (!input.AButton.Holding) HAPressed = false;
    // Until then the target is the one just destroyed, and homing on that would drop the player.
    if (input.AButton.Pressed && HasLookedAgain) OnJumpDash();
}

} // namespace game
