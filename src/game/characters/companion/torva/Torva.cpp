/*
 * Drives a companion's moves as a state machine. ReadInput turns button presses into Enter calls;
 * a move's Start method then stamps its clock and resets its flags, and its step method works out
 * CurSpeed or AirMotionVelocity, strikes through Claw and picks the state that follows. ReadInput
 * and AttackLevel both branch on the name these methods write to PlayerState. AirMotionVelocity
 * carries a flight from step to step, so the airborne Start methods here seed it from Velocity()
 * before the first step uses it.
 */
#include "game/characters/companion/torva/Torva.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "game/characters/companion/torva/TorvaEffects.h"
#include "game/characters/companion/torva/TorvaTuning.h"
#include "game/core/flow/GameManager.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Torva_Lua;

namespace {

// The names must be spelled as the state methods write them to PlayerState. AccelJump is in
// neither attack list because its strength changes partway through, which AttackLevel handles
// itself.
const CharacterTraits TorvaTraits{
    .c_player_name = "torva",
    .c_player_name_short = "tv",
    .Tuning = Movement,
    .States = {"AccelJump", "FireClaw", "Homing", "AfterHoming", "SpinningClaw", "CrowAttack"},
    .Snapped = {"SpinningClaw", "CrowAttack"},
    .WeakAttacks = {"Jump"},
    .StrongAttacks = {"Homing", "SpinningClaw", "CrowAttack"},
    .IdleCount = 2,
};

// Units per second, and their squares.
constexpr float Gravity = 25;
constexpr float AccelJumpRise = 10;
// Held for the full 0.6 seconds, this adds 16 * 0.6 = 9.6 to the upward speed.
constexpr float AccelJumpLift = 16;      ///< while A is held, before the top
constexpr float AccelJumpFallPose = -4;  ///< sinking faster than this, he falls rather than spins
constexpr float FireClawHop = 8;
// A lunge starts at c_run_speed_max, so it stops after 25 / 55 = 0.45 seconds, inside the 0.575 of
// CrowLengthStanding.
constexpr float CrowBrake = 55;          ///< of a lunge from a standstill
constexpr float CrowLeastSpeed = 8;
constexpr float CrowPush = 5;            ///< on top of the run

// Seconds.
constexpr float AccelJumpLiftTime = 0.6f; ///< held this long, the accel jump attacks
constexpr float FireClawHopTime = 0.25f;
constexpr float CrowLengthStanding = 0.575f, CrowLengthRunning = 0.525f;

constexpr float AccelJumpCost = 20;

// Units.
constexpr float ClawRadius = 1, SpinRadius = 1.5f, CrowRadius = 0.9f;
constexpr float ClawHeight = 0.25f;

// Voice groups.
constexpr int AccelVoice = 5, SpinVoice = 7;

} // namespace

ENGINE_REGISTER(Torva);

void Torva::Register(ClassTable<Torva>& table) {
    table.Base<HomingCharacter>();
    table.Field("TorvaEffects", &Torva::TorvaEffects);
    table.Field("AccelTornadoSound", &Torva::AccelTornadoSound);
    table.Field("AttackSound", &Torva::AttackSound);
    table.Field("SpinningClawStopSound", &Torva::SpinningClawStopSound);
    table.Field("SpinningClawSources", &Torva::SpinningClawSources);
    table.ReadOnly("ReachedApex", &Torva::ReachedApex);
    table.ReadOnly("ReleasedAccelJump", &Torva::ReleasedAccelJump);
    table.ReadOnly("AirFireClaw", &Torva::AirFireClaw);
    table.ReadOnly("HAPressed", &Torva::HAPressed);
    table.ReadOnly("SpinRelease", &Torva::SpinRelease);
    table.ReadOnly("IdleAttack", &Torva::IdleAttack);
    table.ReadOnly("AttackSpeed", &Torva::AttackSpeed);
    table.Method("StateAirEnd", &Torva::StateAirEnd);
    table.Method("StateAccelJumpStart", &Torva::StateAccelJumpStart);
    table.Method("StateFireClawStart", &Torva::StateFireClawStart);
    table.Method("StateSpinningClawStart", &Torva::StateSpinningClawStart);
    table.Method("StateSpinningClawEnd", &Torva::StateSpinningClawEnd);
    table.Method("StateCrowAttackStart", &Torva::StateCrowAttackStart);
}

Torva::Torva() : HomingCharacter(TorvaTraits, Moves) { PlayerPrefab = Prefab::torva; }

void Torva::OnCreated() {
    HomingCharacter::OnCreated();
    PlayerManager->torva = *this;
}

void Torva::SetUIGauge() { HUD->CloseGauge(); }

// The accel jump counts as -1 until ReachedApex, then as 1, in step with StateAccelJump, which
// strikes only from then on. If A is let go early, it stays at -1 until he leaves the state.
int Torva::AttackLevel() const {
    if (PlayerState == "AccelJump") return ReachedApex ? 1 : -1;
    return HomingCharacter::AttackLevel();
}

void Torva::StateAirEnd() { Animator->SetTrigger("Additive Idle"); }

bool Torva::Claw(float radius, Vector3 force) { return AttackSphere(Position() + Up() * ClawHeight, radius, force, 1); }

// ---- Button map: the state is read again before each block, so a change made by one is seen by the next.

void Torva::ReadInput(const GameInput& input) {
    if (PlayerState == "Ground") ReadGroundInput(input);
    if (PlayerState == "Jump") {
        // ReleasedKey is needed because the Ground block may have just entered the jump on this
        // same A press. Tests within a block do not exclude each other: with A and Y pressed
        // together both Enter calls run, and the spin, entered last, stands.
        if (ReleasedKey && input.AButton.Pressed) Enter(STATE(*this, StateAccelJump));
        if (ReleasedKey && input.XButton.Pressed && !FrontalCollision) OnFireClaw();
        // StateSpinningClawStart clears SpinRelease, so this press cannot also pass the last test
        // below and end the spin it began.
        if (input.YButton.Pressed) Enter(STATE(*this, StateSpinningClaw));
    }
    if (PlayerState == "AccelJump" && ReleasedAccelJump) {
        if (input.XButton.Pressed && !FrontalCollision) OnFireClaw();
        if (input.YButton.Pressed) Enter(STATE(*this, StateSpinningClaw));
    }
    if (PlayerState == "AfterHoming") ReadClawInput(input);
    // A press in the frame is never missed, even when no step falls in it.
    if (PlayerState == "SpinningClaw" && SpinRelease && input.YButton.Pressed) ReturnToGroundOrAir();
}

void Torva::ReadGroundInput(const GameInput& input) {
    // ShouldAlignOrFall is asked two ways in this class: with false, a true answer allows the
    // ground moves; with true, a true answer sends him to StateAir.
    const bool isFooted = ShouldAlignOrFall(false) && !IsSinking;
    if (input.AButton.Pressed && CanJumpFromSink()) Enter(STATE(*this, StateJump));
    if (input.XButton.Pressed && !FrontalCollision && isFooted) OnFireClaw();
    if (input.YButton.Pressed && isFooted) Enter(STATE(*this, StateSpinningClaw));
    if (input.BButton.Pressed && isFooted) {
        // Must be set before Enter, since StateCrowAttackStart picks the starting speed from it.
        // Even the slowest creep counts as a run.
        IdleAttack = CurSpeed == 0;
        Enter(STATE(*this, StateCrowAttack));
    }
}

void Torva::ReadClawInput(const GameInput& input) {
    // X is usually still down from the strike that led here, so A and X count only once it has
    // been let go. Clearing the flag first lets an A press count in the very frame of the release.
    // Y does not wait.
    if (!input.XButton.Holding) HAPressed = false;
    if (!HAPressed) {
        if (input.AButton.Pressed) Enter(STATE(*this, StateAccelJump));
        if (input.XButton.Pressed && !FrontalCollision) OnFireClaw();
    }
    if (input.YButton.Pressed) Enter(STATE(*this, StateSpinningClaw));
}

bool Torva::OnFireClaw() {
    PlaySound(AttackSound);
    PlayerVoice->PlayRandom({2, 3, 6}, true);
    if (TorvaEffects) TorvaEffects->CreateTorvaTrailFX();
    // Taken before Enter, so the result tells which move was chosen even if the new state changes
    // the target.
    const bool homes = static_cast<bool>(HomingTarget);
    Enter(homes ? STATE(*this, StateHoming) : STATE(*this, StateFireClaw));
    return homes;
}

// ---- The accel jump

void Torva::StateAccelJumpStart() {
    PlayerState = "AccelJump";
    AccelJumpTime = Now();
    ReleasedAccelJump = false;
    ReachedApex = false;
    HUD->DrainActionGauge(AccelJumpCost, false, false);
    PlaySound(AccelTornadoSound);
    Shout(AccelVoice);
    // Only the vertical part is replaced, so a fall is cancelled rather than added to: (6, -12, 0)
    // becomes (6, 10, 0).
    AirMotionVelocity = Velocity().WithY(AccelJumpRise);
    SetVelocity(AirMotionVelocity);
    if (TorvaEffects) TorvaEffects->CreateAccelJumpTrailFX();
}

void Torva::StateAccelJump() {
    PlayerState = "AccelJump";
    if (AirMotionVelocity.y < AccelJumpFallPose) PlayAnimation("Falling", "On Fall");
    else PlayAnimation("Tornado", "On Tornado");
    // Steering swaps the sideways motion for the facing direction at CurSpeed; the vertical speed
    // is kept, or gravity would start afresh each step.
    if (CanSteerInAir()) AirMotionVelocity = (Forward() * CurSpeed).WithY(AirMotionVelocity.y);
    ApplyGravity();

    // One way only: pressing A again does not resume the lift. Let go after 0.3 seconds, and
    // ReachedApex stays false for the whole jump, so it never strikes.
    if (!Controls().AButton.Holding) ReleasedAccelJump = true;
    if (!GameManager::IsPaused() && !ReleasedAccelJump) {
        if (Since(AccelJumpTime) < AccelJumpLiftTime) AirMotionVelocity.y += AccelJumpLift * StepLength;
        else ReachedApex = true;
    }
    if (ReachedApex) Claw(ClawRadius, Normalized(Velocity()) * (1.25f * CurSpeed));
    Fly();
    LandOnWalkableGround();
}

// ---- The fire claw: a dash with no end but the ground, a wall or a hit

void Torva::StateFireClawStart() {
    PlayerState = "FireClaw";
    FireClawTime = Now();
    // Sampled once, because the hop itself lifts him off the ground and a later test would take a
    // ground start for an air one.
    AirFireClaw = !IsGrounded();
    AirMotionVelocity = Velocity();
}

void Torva::StateFireClaw() {
    PlayerState = "FireClaw";
    PlayAnimation("Fire Claw", "On Fire Claw");
    CurSpeed = c_homing_spd;
    if (CanSteerInAir()) AirMotionVelocity = (Forward() * CurSpeed).WithY(AirMotionVelocity.y);
    // The landing test waits for the other branch: a claw begun on the ground still touches it in
    // the first steps and would land at once.
    if (!AirFireClaw && Since(FireClawTime) < FireClawHopTime) {
        AirMotionVelocity.y = FireClawHop;
    } else {
        ApplyGravity();
        if (IsGrounded()) Land();
    }
    if (FrontalCollision) Enter(STATE(*this, StateAir));
    // Tested last, so when a wall and a hit fall in the same step, the rebound wins over StateAir.
    if (Claw(ClawRadius, Normalized(Velocity()) * c_homing_power)) Enter(STATE(*this, StateAfterHoming));

    // A zero velocity has no heading to look along, so the mesh keeps its last rotation.
    if (const Vector3 heading = Normalized(Velocity()); heading != Vector3::Zero) {
        GeneralMeshRotation = LookRotation(heading);
    }
    TurnUpright();
    SetVelocity(AirMotionVelocity);
    DoWallNormal();
}

// ---- The hop after a hit: held X keeps it up a little longer

void Torva::StateAfterHomingStart() {
    PlayerState = "AfterHoming";
    MaxRayLenght = NormalRayLength;
    AHEnterTime = Now();
    // Assumes X is down; if it is not, ReadClawInput clears this on its next call.
    HAPressed = true;
    AirMotionVelocity = Velocity();
}

void Torva::StateAfterHoming() {
    PlayerState = "AfterHoming";
    PlayAnimation("After Homing", "On After Homing");
    if (CanSteerInAir()) AirMotionVelocity = (Forward() * CurSpeed).WithY(AirMotionVelocity.y);
    // Chosen anew each step but timed from the same start, so letting X go in mid-hop switches to
    // the short rebound at its current age, not from its beginning.
    Rebound(AHEnterTime, HAPressed ? HeldRebound : ShortRebound);
}

// ---- The spinning claw

void Torva::StateSpinningClawStart() {
    PlayerState = "SpinningClaw";
    SpinTime = Now();
    SpinRelease = false;
    Shout(SpinVoice);
    if (SpinningClawSources.WindUp && SpinningClawSources.Loop) SpinningClawSources.Start();
    AirMotionVelocity = Velocity();
}

void Torva::StateSpinningClaw() {
    PlayerState = "SpinningClaw";
    PlayAnimation("Spinning Claw", "On Spinning Claw");
    // The spin works on the ground and in the air and may pass from one to the other. One answer
    // serves the whole step, so the velocity and the body's alignment agree.
    const bool isGrounded = IsGrounded();
    if (isGrounded) {
        AirMotionVelocity = ProjectOnPlane(Forward(), RaycastHit.Normal) * CurSpeed;
        if (ShouldAlignOrFall(true)) Enter(STATE(*this, StateAir));
    } else {
        if (CanSteerInAir()) AirMotionVelocity = (Forward() * CurSpeed).WithY(AirMotionVelocity.y);
        ApplyGravity();
    }
    PoseMesh();
    if (isGrounded) AlignToGround();
    else TurnUpright();
    SetVelocity(AirMotionVelocity);
    if (SpinningClawSources.WindUp && SpinningClawSources.Loop) SpinningClawSources.Sustain();
    Claw(SpinRadius, Normalized(Velocity()) * CurSpeed);
    EndSpinIfDue(Controls().YButton.Holding);
}

// A second press ends the spin at once. It is read as Y held once it has been let go, since a step may fall in no
// frame of a short press.
void Torva::EndSpinIfDue(bool isHeld) {
    // A tapped Y spins until just past 3 seconds. Y held for 5 seconds ends the spin on release,
    // as the minimum is already over, and Y never let go ends it just past 15. Y let go and held
    // again ends it whatever the time.
    const float elapsed = Since(SpinTime);
    const bool isPressedAgain = SpinRelease && isHeld;
    if (!isHeld) SpinRelease = true;
    if (isPressedAgain || (!isHeld && elapsed > c_spinning_claw_min) || (isHeld && elapsed > c_spinning_claw_max)) {
        ReturnToGroundOrAir();
    }
}

void Torva::StateSpinningClawEnd() {
    PlaySound(SpinningClawStopSound);
    if (SpinningClawSources.WindUp && SpinningClawSources.Loop) SpinningClawSources.Stop();
}

// ---- The crow attack: a lunge that stops, or a run that strikes

void Torva::StateCrowAttackStart() {
    PlayerState = "CrowAttack";
    AttackTimer = Now();
    // From a standstill he starts at full run speed and brakes; from a run he keeps the speed he
    // had.
    AttackSpeed = IdleAttack ? c_run_speed_max : CurSpeed;
    PlaySound(AttackSound);
    PlayerVoice->PlayRandom({2, 3, 6}, true);
    if (TorvaEffects) TorvaEffects->CreateCrowAttackTrailFX();
}

void Torva::StateCrowAttack() {
    PlayerState = "CrowAttack";
    PlayAnimation("Crow Attack", "On Crow Attack");
    LockControls = true;
    if (IdleAttack) AttackSpeed = MoveTowards(AttackSpeed, 0.0f, CrowBrake * StepLength);
    else if (CurSpeed < CrowLeastSpeed) AttackSpeed = CrowLeastSpeed;
    CurSpeed = AttackSpeed;
    PoseMesh();
    AlignToGround();
    MoveAlongGround();
    // The extra push means that a lunge which has braked to a stop still strikes with a force of
    // 5.
    Claw(CrowRadius, Forward() * (CurSpeed + CrowPush));
    const bool isGrounded = IsGrounded();
    // If the time runs out in the same step as the ground falls away, both Enter calls run and
    // StateAir, entered last, stands.
    if (isGrounded && Since(AttackTimer) > (IdleAttack ? CrowLengthStanding : CrowLengthRunning)) {
        Enter(STATE(*this, StateGround));
    }
    if (!isGrounded || ShouldAlignOrFall(true)) Enter(STATE(*this, StateAir));
}

} // namespace game
