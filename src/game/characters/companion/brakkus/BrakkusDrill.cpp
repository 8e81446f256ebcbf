/*
 * Runs the curled fall, the diving quake, the charged drill and the rebound after a homing hit, as
 * states made of a start method and a step. Each start takes the present velocity into
 * AirMotionVelocity, which the step then edits for the body to move by. The quake and the drill
 * have two phases apiece, told apart by QuakeState and ScrewState, where 1 means landed or
 * launched. FullCharge outlives the charge that sets it, because StrikeFromAir reads it once the
 * drill has turned to homing.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "game/characters/companion/brakkus/Brakkus.h"
#include "game/characters/companion/brakkus/BrakkusEffects.h"
#include "game/characters/companion/brakkus/BrakkusTuning.h"
#include "game/core/input/GameInput.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Brakkus_Lua;

namespace {

// Units per second.
constexpr float DiveSpeed = 25;
constexpr float DrillRise = 8;
// Taken alone, it ends the climb of 8 units per second in about 0.53 s, some 0.78 s after the
// launch.
constexpr float DrillFall = 15; ///< per second, of the drill's sink
constexpr float BallBounce = 12;

// Seconds.
constexpr float QuakeLength = 0.6f; ///< on the ground, after the landing
constexpr float ChargeLeast = 0.25f;
constexpr float ChargeFull = 1.25f;
constexpr float DrillRising = 0.25f;

// Units.
constexpr float StunRadius = 7;
constexpr float StunDepth = 0.25f; ///< of the stun's centre below the body
constexpr float DiveRadius = 1;
constexpr float DrillRadius = 1, DrillHeight = 0.25f;
constexpr float BallRadius = 0.5f;

constexpr float DivePush = 5, DrillPush = 10;
constexpr int FullChargeBonus = 10;
constexpr float DrillSoundShare = 0.6f;

// Gauge that the moves ask for. He has no gauge of his own, so it only tells on whoever opens one next.
constexpr float QuakeCost = 25, ChargeCost = 10;

constexpr int LaunchVoice = 7, ChargeVoice = 8;

} // namespace

// ---- The curled fall after a glide

void Brakkus::StateBallFallStart() {
    PlayerState = "BallFall";
    JumpAnimation = Spinning;
    AirMotionVelocity = Velocity();
    SetVelocity(AirMotionVelocity);
}

void Brakkus::StateBallFall() {
    PlayerState = "BallFall";
    PlayAnimation("Rolling", "On Roll");
    CarryForward();
    ApplyGravity();
    // Comes after gravity, so a hit starts the bounce at the full 12, and before CanClimb, which
    // asks whether she or he is rising by this same speed.
    if (JumpAttackSphere(Position(), BallRadius, Forward() * BodySpeed(), 1)) AirMotionVelocity.y = BallBounce;
    Fly();
    CanClimb(AirMotionVelocity.y > 0);
    LandOnWalkableGround();
}

// ---- The quake

bool Brakkus::StunSphere(Vector3 position, float radius) {
    // The result says only that the overlap found something; an empty reference in it is skipped
    // but still counts.
    const Overlaps targets = OverlapSphere(position, radius, AttackMask);
    for (const Ref<Collider>& target : targets) {
        if (target) target->Object().Send("OnFlash");
    }
    return !targets.IsEmpty();
}

void Brakkus::StateQuakeStart() {
    PlayerState = "Quake";
    QuakeState = 0;
    HUD->DrainActionGauge(QuakeCost);
    PlaySound(QuakeMoveSound);
    AirMotionVelocity = Velocity();
    SetVelocity(AirMotionVelocity);
}

void Brakkus::StateQuake() {
    PlayerState = "Quake";
    // Read once, so the step that touches down still plays the dive and keeps its downward speed;
    // the halt begins on the next step.
    const bool isLanded = QuakeState == 1;
    LockControls = isLanded;
    if (isLanded) PlayAnimation("Quake End", "On Quake End");
    else PlayAnimation("Quake Down", "On Quake");
    CarryForward();

    if (isLanded) {
        CurSpeed = 0;
        AirMotionVelocity.y = 0;
        if (Since(QuakeLaunchTime) > QuakeLength) Enter(STATE(*this, StateGround));
    } else {
        AirMotionVelocity.y = -DiveSpeed;
        if (IsOnWalkableGround()) LandQuake();
        else AttackSphere_Dir(Position(), DiveRadius, DivePush, 1);
    }

    // Tests QuakeState afresh, since LandQuake may have just changed it. The zero test is needed
    // because a zero vector has no direction to normalize.
    if (QuakeState == 0 && AirMotionVelocity != Vector3::Zero) {
        GeneralMeshRotation = LookRotation(Normalized(AirMotionVelocity)) * Euler(-90, 0, 0);
    } else {
        PoseMesh();
    }
    if (IsGrounded()) AlignToGround();
    else TurnUpright();
    SetVelocity(AirMotionVelocity);
    DoWallNormal();
}

void Brakkus::LandQuake() {
    // Holds the moment of landing, not of the dive's start; StateQuake counts the 0.6 s on the
    // ground from it.
    QuakeLaunchTime = Now();
    StunSphere(Position() - Up() * StunDepth, StunRadius);
    if (BrakkusEffects) BrakkusEffects->CreateQuakeFX();
    if (Audio) Audio->Stop();
    QuakeState = 1;
}

// ---- The screwdriver: a charge, then a drill that bores ahead or homes

void Brakkus::StateScrewdriverStart() {
    PlayerState = "Screwdriver";
    PlayAnimation("Screw Charge", "On Screw Charge");
    // Serves both phases: the charge's start here, then the launch, when LaunchDrill stamps it
    // again.
    ScrewDrillTime = Now();
    ScrewState = 0;
    HUD->DrainActionGauge(ChargeCost);
    PlayAtShare(ScrewdriverSounds, 0, DrillSoundShare);
    PlayerVoice->PlayRandom(ChargeVoice, true, false);
    AirMotionVelocity = Velocity();
    SetVelocity(AirMotionVelocity);
    // Cleared as a charge begins and not at the launch, so the bonus lasts into the homing strike.
    FullCharge = false;
}

void Brakkus::StateScrewdriver() {
    PlayerState = "Screwdriver";
    LockControls = ScrewState == 0;
    CurSpeed = ScrewState == 1 ? c_homing_spd : 0;
    CarryForward();

    if (ScrewState == 1) {
        PlayAnimation("Screw", "On Screw");
        AttackSphere(Position() + Up() * DrillHeight, DrillRadius, Forward() * (CurSpeed + DrillPush), 1);
        if (Since(ScrewDrillTime) < DrillRising) {
            AirMotionVelocity.y = DrillRise;
        } else {
            AirMotionVelocity.y -= DrillFall * StepLength;
            // Not tested during the rise, or a drill launched from the ground could land at once.
            if (IsGrounded()) Land();
        }
        if (Since(ScrewDrillTime) > c_homing_time || FrontalCollision) Enter(STATE(*this, StateBallFall));
    } else {
        AirMotionVelocity.y = 0;
        // A tap let go at 0.1 s still launches, but only once 0.25 s have passed; a held button
        // puts the launch off for as long as it is held.
        if (Since(ScrewDrillTime) > ChargeLeast && !Controls().BButton.Holding) LaunchDrill();
        // A launch on the line above has just restarted the timer, so that step cannot also
        // complete the charge.
        if (!FullCharge && Since(ScrewDrillTime) > ChargeFull) FullCharge = true;
    }

    const Vector3 motion = Velocity();
    if (ScrewState == 1 && motion != Vector3::Zero) GeneralMeshRotation = LookRotation(Normalized(motion));
    else PoseMesh();
    if (IsGrounded()) AlignToGround();
    else TurnUpright();
    SetVelocity(AirMotionVelocity);
    CanClimb(false);
    DoWallNormal();
}

void Brakkus::LaunchDrill() {
    ScrewDrillTime = Now();
    if (Audio) Audio->Stop();
    PlayAtShare(ScrewdriverSounds, 1, DrillSoundShare);
    PlayerVoice->PlayRandom(LaunchVoice, true, false);
    // With a target this enters StateHoming; without one the state stays Screwdriver and
    // ScrewState 1 makes it bore straight ahead.
    OnScrewDriver();
    ScrewState = 1;
}

bool Brakkus::OnScrewDriver() {
    if (!HomingTarget) return false;
    Enter(STATE(*this, StateHoming));
    return true;
}

// ---- The drill that homes: the shared homing attack, struck from the drill's point, with the charge's bonus

bool Brakkus::StrikeFromAir(Vector3 force) {
    // A charge held past 1.25 s adds 10; a shorter one strikes with the plain homing damage.
    const int damage = c_homing_damage + (FullCharge ? FullChargeBonus : 0);
    return AttackSphere(Position() + Up() * DrillHeight, c_collision_homing(), force, damage);
}

void Brakkus::StateAfterHomingStart() {
    PlayerState = "AfterHoming";
    MaxRayLenght = NormalRayLength;
    ReboundTime = Now();
    PlaySound(HomingKickback);
    AirMotionVelocity = Velocity();
    SetVelocity(AirMotionVelocity);
}

void Brakkus::StateAfterHoming() {
    PlayerState = "AfterHoming";
    PlayAnimation("Flip", "On After Homing");
    CarryForward();
    Rebound(ReboundTime, ShortRebound); // a held button does not lengthen his
}

} // namespace game
