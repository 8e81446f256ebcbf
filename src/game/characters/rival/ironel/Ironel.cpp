/*
 * Runs a character who fights with shots: one on the ground, a launcher in the air and a volley of
 * homing lasers, besides a hover that depends on the gauge. While B is held, UpdateTarget collects
 * LaserTargets in each physics step; its release, read by ReadInput in a frame, enters
 * StateLockOnShot, which fires one laser at a time and clears the list when it ends. The order of
 * the tests in ReadInput matters, because an earlier one may already have changed the state.
 */
#include "game/characters/rival/ironel/Ironel.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/rival/ironel/IronelEffects.h"
#include "game/characters/rival/ironel/IronelTuning.h"
#include "game/characters/rival/shots/HomingShots.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Ironel_Lua;

namespace {

const CharacterTraits IronelTraits{
    .c_player_name = "ironel",
    .c_player_name_short = "il",
    .Tuning = Movement,
    .States = {"Hover", "IronelShot", "IronelLauncher", "LockOnShot"},
    .Snapped = {"IronelShot", "LockOnShot"},
    .Swaying = {"Hover", "IronelShot"},
    .IdleCount = 2,
    .Jump = JumpStyle::Leap,
    .HasJumpVoice = false,
    .HasHurtVoice = false,
};

// Seconds.
constexpr float ShotLength = 0.4f;
constexpr float LauncherLength = 0.6f;
constexpr float LaserSpacing = 0.05f;
// At one laser per 0.05 seconds, this leaves room for about thirteen.
constexpr float VolleyLength = 0.675f;

constexpr float HoverSink = -1.5f;  ///< units per second, that a hover eases toward
constexpr float AirEasing = 8;      ///< a second
constexpr float EmptyGauge = 0.1f;  ///< below this, a hover ends
constexpr float JetSpeed = 19;      ///< above this, the jets burn on the ground
// The cosine of about 110 degrees.
constexpr float ReversalDot = -0.35f;
constexpr float MuzzleSide = 0.75f, LaserSide = 0.5f;
constexpr float FootstepVolume = 0.5f;

} // namespace

ENGINE_REGISTER(Ironel);

void Ironel::Register(ClassTable<Ironel>& table) {
    table.Base<Character>();
    table.Field("IronelEffects", &Ironel::IronelEffects);
    table.Field("FireBall", &Ironel::FireBall);
    table.Field("HomingLaser", &Ironel::HomingLaser);
    table.Field("WalkSound", &Ironel::WalkSound);
    table.Field("LandSound", &Ironel::LandSound);
    table.Field("IronelShotSound", &Ironel::IronelShotSound);
    table.Field("LockOnSound", &Ironel::LockOnSound);
    table.Field("LockOnShotSound", &Ironel::LockOnShotSound);
    table.Field("HoverSources", &Ironel::HoverSources);
    table.ReadOnly("LockOnTargets", &Ironel::LockOnTargets);
    table.ReadOnly("LaserTargets", &Ironel::LaserTargets);
    table.ReadOnly("CanIronelShot", &Ironel::CanIronelShot);
    table.ReadOnly("CanIronelLauncher", &Ironel::CanIronelLauncher);
    table.ReadOnly("ReloadShot", &Ironel::ReloadShot);
    table.ReadOnly("ReloadLauncher", &Ironel::ReloadLauncher);
    table.ReadOnly("PlayHoverSound", &Ironel::PlayHoverSound);
    table.ReadOnly("ShotDamage", &Ironel::ShotDamage);
    table.ReadOnly("ShotTime", &Ironel::ShotTime);
    table.ReadOnly("LauncherTime", &Ironel::LauncherTime);
    table.ReadOnly("LauncherSide", &Ironel::LauncherSide);
    table.ReadOnly("LockShotTime", &Ironel::LockShotTime);
    table.ReadOnly("LaserCooldown", &Ironel::LaserCooldown);
    table.ReadOnly("LaserShotCount", &Ironel::LaserShotCount);
    table.Method("StateAirEnd", &Ironel::StateAirEnd);
    table.Method("StateHoverStart", &Ironel::StateHoverStart);
    table.Method("StateIronelShotStart", &Ironel::StateIronelShotStart);
    table.Method("StateIronelShotEnd", &Ironel::StateIronelShotEnd);
    table.Method("StateIronelLauncherStart", &Ironel::StateIronelLauncherStart);
    table.Method("StateLockOnShotStart", &Ironel::StateLockOnShotStart);
    table.Method("StateLockOnShotEnd", &Ironel::StateLockOnShotEnd);
}

Ironel::Ironel() : Character(IronelTraits) { PlayerPrefab = Prefab::ironel; }

void Ironel::OnCreated() {
    Character::OnCreated();
    PlayerManager->ironel = *this;
    // Both weapons start loaded, so the first shot does not depend on the reload times.
    CanIronelShot = CanIronelLauncher = true;
}

void Ironel::SetUIGauge() { HUD->OpenGauge(GaugeModule, c_gauge_max, c_gauge_heal, c_gauge_heal_delay); }

void Ironel::UpdateAnimations() {
    Character::UpdateAnimations();
    Animator->SetFloat("Launcher Side", LauncherSide);
}

void Ironel::OnSurfaceEffect(SceneObject& effect, bool isLanding) {
    // The sound comes from the surface's own effect object; one without a source stays silent.
    const auto source = effect.GetComponent<AudioSource>();
    if (!source) return;
    source->SetClip(isLanding ? LandSound : WalkSound);
    source->Volume = isLanding ? 1.0f : FootstepVolume;
    source->Play();
}

void Ironel::StateAirEnd() { Animator->SetTrigger("Additive Idle"); }

void Ironel::StateHurtStart() {
    Character::StateHurtStart();
    if (IronelEffects) IronelEffects->CreateHurtFX();
}

// ---- Marking, each physics step

bool Ironel::IsMarkingState() const {
    // A wide spring counts only once it has given the controls back.
    return PlayerState.IsAnyOf("Ground", "Jump", "Air", "Hover") || (PlayerState == "WideSpring" && !LockControls);
}

void Ironel::UpdateTarget() {
    const GameInput::Button& b = Controls().BButton;
    // Any other state ends the marking, even with B still held. Back in a marking state, a held B
    // starts it anew.
    if (!IsMarkingState()) {
        if (LockOnTargets) EndMarking();
        return;
    }
    if (b.Holding) {
        // The triggers and the sound belong to the first step of a hold only.
        if (!LockOnTargets) {
            LockOnTargets = true;
            Animator->SetTrigger("On Lock On");
            Animator->SetTrigger("Additive Idle");
            PlaySound(LockOnSound);
        }
        // The list is replaced as a whole in each step, so a volley gets the targets found in the
        // last step with B down.
        LaserTargets = FindLaserTarget();
    } else if (LockOnTargets && !b.Released) {
        // A release is the frame's to read first: it fires the volley there.
        EndMarking();
    }
}

// Leaves LaserTargets alone on purpose: the volley's state is not a marking state, so UpdateTarget
// comes here while the lasers still need the list.
void Ironel::EndMarking() {
    LockOnTargets = false;
    Animator->SetTrigger("Additive Lock On");
}

// ---- The jets, each frame

bool Ironel::IsJetting() {
    if (PlayerState.IsAnyOf("Hover", "IronelLauncher")) return true;
    // On the ground the jets depend on speed alone: at 19 they are off, and just above it they
    // burn.
    if (PlayerState.IsAnyOf("Ground", "IronelShot", "DashPanel")) return CurSpeed > JetSpeed;
    return PlayerState == "LockOnShot" && !IsGrounded();
}

void Ironel::UpdatePowers() {
    if (!HoverSources.WindUp || !HoverSources.Loop) return;
    if (IsJetting()) {
        // The exchange returns the earlier value, so Start runs once when the jets light and
        // Sustain in the frames after it. In the same way, Stop runs once when they go out.
        if (!std::exchange(PlayHoverSound, true)) HoverSources.Start();
        else HoverSources.Sustain();
    } else if (std::exchange(PlayHoverSound, false)) {
        HoverSources.Stop();
    }
}

// ---- Button map: each test sees the state that the tests before it have left.

bool Ironel::IsAirborneForInput() const {
    // Hover is missing here, although it allows marking: neither the launcher nor the volley can
    // start from a hover.
    return PlayerState.IsAnyOf("Jump", "Air") || (PlayerState == "WideSpring" && !LockControls);
}

void Ironel::ReadInput(const GameInput& input) {
    // The press that leaves the ground is not also the one that starts a hover.
    const bool wasAirborne = IsAirborneForInput();
    // Off the ground, the flag comes back when the reload time is over. On the ground, the press
    // below tests the time itself.
    if (PlayerState != "Ground" && Since(ReloadShot) > c_reload_shot) CanIronelShot = true;

    if (PlayerState == "Ground") {
        if (input.AButton.Pressed && CanJumpFromSink()) Enter(STATE(*this, StateJump));
        // The state is tested again because the jump above may just have left the ground. X does
        // nothing while he is marking.
        if (PlayerState == "Ground" && input.XButton.Pressed && !IsSinking && !LockOnTargets &&
            (CanIronelShot || Since(ReloadShot) > c_reload_shot)) {
            CanIronelShot = false;
            ReloadShot = Now();
            Enter(STATE(*this, StateIronelShot));
        }
        if (PlayerState == "Ground") ReadFireInput(input);
    }

    if (IsAirborneForInput()) {
        if (wasAirborne && input.AButton.Pressed) Enter(STATE(*this, StateHover));
        // The hover above may have been entered in this frame, and then the launcher and the
        // volley are passed over.
        if (IsAirborneForInput() && input.XButton.Pressed &&
            (CanIronelLauncher || Since(ReloadLauncher) > c_reload_launcher)) {
            CanIronelLauncher = false;
            ReloadLauncher = Now();
            Enter(STATE(*this, StateIronelLauncher));
        }
        if (IsAirborneForInput()) ReadFireInput(input);
    } else if (Since(ReloadLauncher) > c_reload_launcher) {
        // The counterpart of the ground shot's flag: it is restored outside the airborne states,
        // while a press in the air tests the time itself.
        CanIronelLauncher = true;
    }

    // A jump can break off the ground shot and a volley on the ground, but not the launcher or a
    // volley in the air.
    const bool mayJumpOut = PlayerState == "IronelShot" || (PlayerState == "LockOnShot" && IsGrounded());
    if (mayJumpOut && input.AButton.Pressed) Enter(STATE(*this, StateJump));
}

void Ironel::ReadFireInput(const GameInput& input) {
    // A release with no target found fires nothing, and UpdateTarget ends the marking in a later
    // step.
    if (LockOnTargets && !LaserTargets.empty() && input.BButton.Released) Enter(STATE(*this, StateLockOnShot));
}

// ---- Hover

void Ironel::StateHoverStart() {
    PlayerState = "Hover";
    // Takes over the current velocity, so that the hover eases out of the jump or fall without a
    // jerk.
    AirMotionVelocity = Velocity();
}

void Ironel::StateHover() {
    PlayerState = "Hover";
    PlayAnimation("Hover", "On Hover");
    CarryForward();
    // Closes a fixed share of the gap in each step. With a step of 0.02 seconds the share is 0.16,
    // so a fall at -10 becomes -10 + 0.16 * 8.5 = -8.64.
    AirMotionVelocity.y = Lerp(AirMotionVelocity.y, HoverSink, AirEasing * StepLength);
    Fly();
    if (!Controls().AButton.Holding || HUD->ActionDisplay < EmptyGauge) Enter(STATE(*this, StateAir));
    // Comes after the test for the hover's end, so that touching ground in the same step still
    // counts as a landing.
    LandOnWalkableGround();
}

// ---- The ground shot

void Ironel::StateIronelShotStart() {
    PlayerState = "IronelShot";
    Animator->SetTrigger("On Ironel Shot");
    ShotTime = Now();
    // Stays set until the shot hits something.
    ShotDamage = true;
    if (IronelEffects) IronelEffects->CreateIronelShotFX();
    PlaySound(IronelShotSound);
}

void Ironel::StateIronelShot() {
    PlayerState = "IronelShot";
    // The movement blend goes on under the shot, which the start method triggered separately, so
    // he can fire while running.
    PlayAnimation("Movement (Blend Tree)", "On Ground");
    PoseMesh();
    AlignToGround();
    MoveAlongGround();
    if (ShotDamage) {
        using namespace c_ironel_shot;
        const Vector3 centre = Position() + Right() * offset.x + Up() * offset.y + Forward() * offset.z;
        // Tried again in each step of the shot, around a centre that moves with him. The first hit
        // clears the flag, so a shot does its damage in one step only.
        if (AttackSphere(centre, radius, Forward() * c_ironel_shot_power, c_ironel_shot_damage)) ShotDamage = false;
    }
    BrakeAgainstStick();
    // Losing the ground goes before the timer, so a shot that runs off an edge turns into a fall
    // and not into the ground state.
    if (!IsGrounded() || (CurSpeed <= c_walk_speed_max && ShouldAlignOrFall(true))) Enter(STATE(*this, StateAir));
    else if (Since(ShotTime) > ShotLength) Enter(STATE(*this, StateGround));
}

void Ironel::StateIronelShotEnd() { Animator->SetTrigger("Additive Idle"); }

void Ironel::BrakeAgainstStick() {
    // True when the stick points more than about 110 degrees away from the motion. A stick at rest
    // gives a dot product of 0, so it does not brake here.
    if (Dot(TargetDirection, Normalized(Velocity())) < ReversalDot) {
        CurSpeed = Max(0.0f, CurSpeed - c_brake_acc * 2 * StepLength);
    }
}

// ---- The launcher

void Ironel::StateIronelLauncherStart() {
    PlayerState = "IronelLauncher";
    LauncherTime = Now();
    // Switches arms from shot to shot: 0 becomes 1, and 1 becomes 2, which the first step of the
    // state turns into 0. LauncherArm is called below before that, with the 2 still in place.
    LauncherSide += 1;
    AirMotionVelocity = Velocity();
    const Vector3 muzzle = Position() + Up() + Forward() + Right() * (LauncherArm() * MuzzleSide);
    // The prefab is optional: without it the state runs as usual but launches nothing.
    if (const Ref<SceneObject> missile = FireBall ? Instantiate(FireBall, muzzle, Rotation()) : nullptr) {
        if (const auto shot = missile->GetComponent<game::FireBall>()) {
            shot->Player = Object();
            shot->ClosestTarget = FindHomingTarget(false);
        }
    }
    if (IronelEffects) IronelEffects->CreateIronelLauncherFX();
}

void Ironel::StateIronelLauncher() {
    if (LauncherSide > 1) LauncherSide = 0;
    PlayerState = "IronelLauncher";
    PlayAnimation("Ironel Launcher", "On Ironel Launcher");
    LockControls = true;
    CurSpeed = 0;
    // Drops the sideways motion at once and eases the vertical speed toward zero, so that he hangs
    // in the air while he fires.
    AirMotionVelocity = Vector3{0, Lerp(AirMotionVelocity.y, 0.0f, AirEasing * StepLength), 0};
    Fly();
    // Landing is tested first, so it wins over the timer when both fall in one step.
    if (IsGrounded()) Land();
    else if (Since(LauncherTime) > LauncherLength) Enter(STATE(*this, StateAir));
}

// ---- The volley

void Ironel::StateLockOnShotStart() {
    PlayerState = "LockOnShot";
    LockShotTime = Now();
    AirMotionVelocity = Velocity();
    LaserShotCount = 0;
    // Starting the spacing now holds back the first laser by 0.05 seconds as well.
    LaserCooldown = Now();
    // Fixed for the whole volley, since it decides how the volley may end: one begun on the ground
    // breaks off into a fall when the ground is lost, and one begun in the air ends when it
    // touches ground.
    IsAirVolley = !IsGrounded();
}

void Ironel::StateLockOnShot() {
    PlayerState = "LockOnShot";
    const bool isGrounded = IsGrounded();
    if (isGrounded) PlayAnimation("Lock On Shot", "On Lock On Shot");
    else PlayAnimation("Air Lock On Shot", "On Air Lock On Shot");
    LockControls = true;
    CurSpeed = 0;
    PoseMesh();
    if (isGrounded) AlignToGround();
    else TurnUpright();

    // Fires at most one laser per step, until each target has had one.
    if (LaserShotCount < static_cast<int>(LaserTargets.size()) && Since(LaserCooldown) > LaserSpacing) {
        ++LaserShotCount;
        LaserCooldown = Now();
        const Vector3 muzzle = Position() + Up() - Right() * LaserSide;
        if (const Ref<SceneObject> laser = HomingLaser ? Instantiate(HomingLaser, muzzle, Rotation()) : nullptr) {
            if (const auto shot = laser->GetComponent<game::HomingLaser>()) {
                shot->Player = Object();
                // The count has already gone up, so the first laser, with a count of 1, takes
                // target 0.
                shot->ClosestTarget = LaserTargets[static_cast<std::size_t>(LaserShotCount - 1)];
            }
        }
        PlaySound(LockOnShotSound);
    }

    if (!IsAirVolley) {
        AirMotionVelocity = Vector3::Zero;
        SetVelocity(AirMotionVelocity);
        if (!isGrounded || (CurSpeed <= c_walk_speed_max && ShouldAlignOrFall(true))) return Enter(STATE(*this, StateAir));
    } else {
        AirMotionVelocity = Vector3{0, Lerp(AirMotionVelocity.y, 0.0f, AirEasing * StepLength), 0};
        SetVelocity(AirMotionVelocity);
        DoWallNormal();
        if (isGrounded) return Enter(STATE(*this, StateGround)); // without the landing's effect
    }
    // The time alone ends the volley here, whether or not all the lasers have been fired.
    if (Since(LockShotTime) > VolleyLength) ReturnToGroundOrAir();
}

// Drops the targets that were not reached, too. ReadFireInput needs a list that is not empty, so
// the next volley requires fresh marking.
void Ironel::StateLockOnShotEnd() { LaserTargets.clear(); }

} // namespace game
