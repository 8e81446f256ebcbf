/*
 * Runs her jumps and her three hammer moves, and keeps the hammer's display in step with them.
 * ReadInput turns buttons into states: a ground swing can become a leap, and a jump or a spent
 * leap can become a spin. Each hammer move's start stamps a timer and raises a damage flag, and
 * its step strikes with a sphere until a hit lowers that flag. UpdateHammer works from PlayerState
 * alone, so the moves never show or hide the hammer themselves.
 */
#include "game/characters/companion/nyra/Nyra.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "game/characters/companion/nyra/NyraEffects.h"
#include "game/characters/companion/nyra/NyraTuning.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Nyra_Lua;

namespace {

// HammerJump is in neither attack list, because AttackLevel answers for that state itself.
const CharacterTraits NyraTraits{
    .c_player_name = "nyra",
    .c_player_name_short = "ny",
    .Tuning = Movement,
    .States = {"HammerAttack", "HammerJump", "AirHammerSpin", "Stealth", "Hold", "UpReel"},
    .Snapped = {"HammerAttack", "Stealth"},
    .WeakAttacks = {"Jump"},
    .StrongAttacks = {"HammerAttack", "AirHammerSpin"},
    .IdleCount = 2,
    .HasJumpSound = false,
    .HasJumpVoice = false,
};

// Seconds.
constexpr float WindUp = 0.3f;        ///< of the swing, before its smash
// Counted from the swing's start, so about 0.8 s remain after the smash at 0.3 s.
constexpr float SwingLength = 1.1f;
constexpr float LeapRising = 0.25f;
constexpr float LeapStrikes = 0.5f;
constexpr float SpinLength = 0.5f;

// Units per second.
constexpr float LeapRise = 8;
constexpr float SpinBounce = 16;
// Used twice, for the speed that a moving swing hands to the leap and for the limit during it; the
// two must agree or the limit would cut the leap short of its speed.
constexpr float LeapShare = 1.25f; ///< of the running speed, forward, and the leap's top speed

// Units.
constexpr float HitHeight = 0.25f;
constexpr float HammerRadius = 1;
constexpr float SmashRadius = 2.1f, SmashReach = 0.9f, SmashDepth = 0.25f;
constexpr float SmashForce = 5;

// Voice groups.
constexpr int DoubleJumpVoice = 5, SwingVoice = 6;

} // namespace

ENGINE_REGISTER(Nyra);

void Nyra::Register(ClassTable<Nyra>& table) {
    table.Base<Character>();
    table.Field("NyraEffects", &Nyra::NyraEffects);
    table.Field("HammerRenderers", &Nyra::HammerRenderers);
    table.Field("RendererGroups", &Nyra::RendererGroups);
    table.Field("StealthSources", &Nyra::StealthSources);
    table.Field("HammerAttackSound", &Nyra::HammerAttackSound);
    table.ReadOnly("CanDoubleJump", &Nyra::CanDoubleJump);
    table.ReadOnly("SwitchHammer", &Nyra::SwitchHammer);
    table.ReadOnly("MovingAttack", &Nyra::MovingAttack);
    table.ReadOnly("HammerSmash", &Nyra::HammerSmash);
    table.ReadOnly("HammerJumpDamage", &Nyra::HammerJumpDamage);
    table.ReadOnly("AirHammerSpinDamage", &Nyra::AirHammerSpinDamage);
    table.ReadOnly("EnableStealth", &Nyra::EnableStealth);
    table.ReadOnly("DisableStealth", &Nyra::DisableStealth);
    table.ReadOnly("StealthIsActive", &Nyra::StealthIsActive);
    table.Method("StateAirEnd", &Nyra::StateAirEnd);
    table.Method("StateHammerAttackStart", &Nyra::StateHammerAttackStart);
    table.Method("StateHammerJumpStart", &Nyra::StateHammerJumpStart);
    table.Method("StateAirHammerSpinStart", &Nyra::StateAirHammerSpinStart);
    table.Method("StateStealthStart", &Nyra::StateStealthStart);
}

Nyra::Nyra() : Character(NyraTraits) { PlayerPrefab = Prefab::nyra; }

void Nyra::OnCreated() {
    Character::OnCreated();
    PlayerManager->nyra = *this;
}

void Nyra::SetUIGauge() { HUD->CloseGauge(); }

int Nyra::AttackLevel() const {
    // The leap counts as an attack only while it can still strike; after a hit or 0.5 s the level
    // drops to -1 though the state goes on.
    if (PlayerState == "HammerJump") return HammerJumpDamage ? 1 : -1;
    return Character::AttackLevel();
}

void Nyra::UpdateSpeedLimit() {
    if (PlayerState != "HammerJump") return Character::UpdateSpeedLimit();
    MaximumSpeed = HasSpeedUp ? c_speedup_speed_max : LeapShare * c_run_speed_max;
}

// Her two poses share a trigger; the flag tells the animator which one is meant.
void Nyra::UpdateAnimations() {
    Character::UpdateAnimations();
    Animator->SetBool("Stealth Is Active", StealthIsActive);
}

void Nyra::StateAirEnd() { Animator->SetTrigger("Additive Idle"); }

void Nyra::OnJump(bool doubleJump) {
    Enter(STATE(*this, StateJump));
    if (doubleJump) {
        PlayerVoice->PlayRandom(DoubleJumpVoice, true, false);
        if (NyraEffects) NyraEffects->CreateDoubleJumpFX();
    } else {
        PlaySound(JumpSound);
        PlayerVoice->PlayRandom(VoiceGroup::Jump, true, false);
    }
}

// ---- The frame: the hammer and the spell keep up whatever the gate, then the buttons

void Nyra::UpdatePowers() {
    UpdateHammer();
    UpdateStealth(Controls());
}

void Nyra::UpdateHammer() {
    // One test covers the three states, so passing from the swing to the leap or on to the spin
    // does not put the hammer away and call it again.
    const bool isSwinging = PlayerState.IsAnyOf("HammerAttack", "HammerJump", "AirHammerSpin");
    if (isSwinging) {
        // The exchange comes first in the condition, so the flag is set even when there are no
        // effects to play.
        if (!std::exchange(SwitchHammer, true) && NyraEffects) NyraEffects->PlayHammerInvokeFX();
        // Repeated on every frame of a swing, so the right hammer shows even if her invisibility
        // changes midway.
        ShowHammer();
    } else if (std::exchange(SwitchHammer, false)) {
        for (const Ref<Renderer>& hammer : HammerRenderers) {
            if (hammer) hammer->SetEnabled(false);
        }
        if (NyraEffects) NyraEffects->PlayHammerInvokeFX();
    }
}

void Nyra::ShowHammer() {
    // Of the two renderers one is on and the other off, by EnableStealth; an entry missing from
    // the list is skipped.
    if (const auto plain = HammerRenderers.OrNone(0)) plain->SetEnabled(!EnableStealth);
    if (const auto unseen = HammerRenderers.OrNone(1)) unseen->SetEnabled(EnableStealth);
}

// Each test sees the state that the tests before it have left; the ground's all run.
void Nyra::ReadInput(const GameInput& input) {
    if (PlayerState == "Ground") {
        CanDoubleJump = true;
        if (input.AButton.Pressed && CanJumpFromSink()) OnJump(false);
        // With A and X pressed on the same frame, the jump above may already have been entered;
        // the swing, coming later, then replaces it.
        if (input.XButton.Pressed && ShouldAlignOrFall(false) && !IsSinking) Enter(STATE(*this, StateHammerAttack));
        ReadStealthRequest(input);
    }
    if (PlayerState == "Jump") {
        // After a takeoff earlier in this call CanDoubleJump is already true, so ReleasedKey alone
        // can keep the same press from counting as the second jump.
        if (input.AButton.Pressed && ReleasedKey && CanDoubleJump) {
            CanDoubleJump = false;
            OnJump(true);
        }
        if (input.XButton.Pressed) Enter(STATE(*this, StateAirHammerSpin));
    }
    // X is refused while the leap can still strike, so the spin opens after a hit or after 0.5 s.
    if (PlayerState == "HammerJump" && input.XButton.Pressed && !HammerJumpDamage) {
        Enter(STATE(*this, StateAirHammerSpin));
    }
    // Out of the pose that ends the spell, and only that one, she can jump.
    if (PlayerState == "Stealth" && !StealthIsActive && input.AButton.Pressed) OnJump(false);
}

// ---- The swing, and the leap that it turns into

void Nyra::StateHammerAttackStart() {
    PlayerState = "HammerAttack";
    AttackTimer = Now();
    // Decided once, at the start: a swing begun standing stays in place even if the stick is moved
    // later.
    MovingAttack = CurSpeed != 0;
    AttackDamage = true;
    HammerSmash = false;
    PlaySound(HammerAttackSound);
    PlayerVoice->PlayRandom(SwingVoice, true, false);
    if (NyraEffects) NyraEffects->CreateHammerTrailFX();
}

void Nyra::StateHammerAttack() {
    PlayerState = "HammerAttack";
    const float elapsed = Since(AttackTimer);
    PlayAnimation("Hammer Attack", "On Attack");
    LockControls = elapsed > WindUp;
    // A moving swing runs at full speed for the first 0.3 s, then stops dead for the smash.
    CurSpeed = MovingAttack && elapsed < WindUp ? c_run_speed_max : 0;
    PoseMesh();
    AlignToGround();
    MoveAlongGround();

    if (AttackDamage) {
        const bool hits = AttackSphere(Position() + Up() * HitHeight, HammerRadius, Forward() * CurSpeed, 1);
        // The first sphere is tried on every step of the wind-up, and lands at most once.
        if (hits || elapsed > WindUp) AttackDamage = false;
    }
    // The exchange lets the smash through on the first step past 0.3 s and on no later one. It
    // does not depend on AttackDamage, so one swing can strike with both spheres.
    if (elapsed > WindUp && !std::exchange(HammerSmash, true)) {
        AttackSphere_Dir(Position() - Up() * SmashDepth + Forward() * SmashReach, SmashRadius, SmashForce, 1);
        if (NyraEffects) NyraEffects->CreateHammerAttackFX();
        // Only the button at the moment of the smash matters: let go at 0.2 s there is no leap,
        // still held at 0.3 s there is.
        if (Controls().XButton.Holding) {
            // Set again because the speed was zeroed earlier in this step, and before Enter so
            // that the leap starts with it.
            CurSpeed = MovingAttack ? c_run_speed_max * LeapShare : 0;
            Enter(STATE(*this, StateHammerJump));
        }
    }
    if (elapsed > SwingLength) Enter(STATE(*this, StateGround));
    // Losing the ground ends the swing at once, whatever is left of its 1.1 s.
    if (!IsGrounded()) Enter(STATE(*this, StateAir));
}

void Nyra::StateHammerJumpStart() {
    PlayerState = "HammerJump";
    HammerJumpDamage = true;
    HammerJumpTime = Now();
    AirMotionVelocity = Velocity();
    SetVelocity(AirMotionVelocity);
    if (NyraEffects) NyraEffects->CreateHammerJumpTrailFX();
}

void Nyra::StateHammerJump() {
    PlayerState = "HammerJump";
    const float elapsed = Since(HammerJumpTime);
    PlayAnimation("Hammer Jump", "On Attack");
    CarryForward();
    // Holds a steady 8 for 0.25 s, a climb of about 2 units, before gravity takes over.
    if (elapsed < LeapRising) AirMotionVelocity.y = LeapRise;
    else ApplyGravity();
    PoseMesh();
    TurnUpright();
    SetVelocity(AirMotionVelocity);
    if (HammerJumpDamage) {
        const bool hits = AttackSphere(Position(), HammerRadius, Forward() * CurSpeed, 1);
        // Lowering the flag also changes AttackLevel and lets ReadInput accept the spin.
        if (hits || elapsed > LeapStrikes) HammerJumpDamage = false;
    }
    DoWallNormal();
    // Waits for the rise to end; otherwise the ground she is leaving could end the leap on its
    // first step.
    if (elapsed > LeapRising) LandOnWalkableGround();
}

void Nyra::StateAirHammerSpinStart() {
    PlayerState = "AirHammerSpin";
    AirHammerSpinDamage = true;
    AirHammerSpinTime = Now();
    AirMotionVelocity = Velocity();
    SetVelocity(AirMotionVelocity);
    if (NyraEffects) NyraEffects->CreateHammerJumpTrailFX();
}

// Unlike the leap's, the spin's strike has no time limit of its own: without a hit it lasts as
// long as the state, which ends after 0.5 s or on landing.
void Nyra::StateAirHammerSpin() {
    PlayerState = "AirHammerSpin";
    PlayAnimation("Air Hammer Spin", "On Air Hammer");
    CarryForward();
    ApplyGravity();
    PoseMesh();
    TurnUpright();
    SetVelocity(AirMotionVelocity);
    // A hit bounces her up, from the next step on, and ends the spin's striking.
    if (AirHammerSpinDamage &&
        AttackSphere(Position() + Up() * HitHeight, HammerRadius, Forward() * CurSpeed, 1)) {
        AirHammerSpinDamage = false;
        AirMotionVelocity.y = SpinBounce;
    }
    DoWallNormal();
    if (Since(AirHammerSpinTime) > SpinLength) Enter(STATE(*this, StateAir));
    LandOnWalkableGround();
}

} // namespace game
