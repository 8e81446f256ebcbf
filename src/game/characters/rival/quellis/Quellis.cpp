/*
 * Turns the buttons into Quellis's psychic moves and keeps his aura, hums and animation in step
 * with them. ReadInput runs the readers in a fixed order: trigger, ground, air, then the state he
 * is in by that point, so a change of state made by one reader is seen by the next. Two values
 * carry the trigger's work between frames: ManipulateObjects says that the power is switched on,
 * and UsingPsychokinesis that he is sweeping for objects right now. X is timed through
 * AttackState, HoldTime and PsychoShockTime, which tell a tap from a charge. UpdatePowers then
 * derives the aura from the state and these flags.
 */
#include "game/characters/rival/quellis/Quellis.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/rival/quellis/QuellisEffects.h"
#include "game/characters/rival/quellis/QuellisTuning.h"
#include "game/core/input/GameInput.h"
#include "game/objects/psychic/Common_PsiMarkSphere.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Quellis_Lua;

namespace {

// PlayerState is compared with these same strings further down, so a renamed state must be renamed
// in both places. The Snapped, Swaying and StrongAttacks entries are all drawn from States.
const CharacterTraits QuellisTraits{
    .c_player_name = "quellis",
    .c_player_name_short = "ql",
    .Tuning = Movement,
    .States = {"SlowFall", "Levitate", "Upheave", "UpheaveSmash", "Hotspot", "PsychoSmash", "PsychicShot", "GrabAll",
               "Dash", "PsychoShock", "Float", "Hold", "UpReel", "RainbowRing"},
    .Snapped = {"Upheave", "Hotspot", "PsychoSmash", "PsychicShot", "PsychoShock"},
    .Swaying = {"Levitate", "Dash"},
    .StrongAttacks = {"Upheave", "Dash", "PsychoShock"},
    .IdleCount = 2,
    .Jump = JumpStyle::Leap,
};

// Seconds.
constexpr float DoubleTap = 0.5f;
constexpr float ChargeHold = 0.25f;    ///< X held this long in the air is a shock, not a smash
constexpr float RideReady = 0.45f;     ///< an upheave lifts, and a hotspot fires, after this
constexpr float ShotRepeat = 0.45f;
constexpr float ShockJump = 0.175f;
constexpr float ResultAura = 1;

constexpr float AuraSpeedMargin = 2; ///< below the top speed, at which the aura shows on the ground
constexpr float HumVolume = 0.5f, PsiHumRate = 10, UpheaveHumRate = 5;
constexpr float PsychoAnimationRate = 6; ///< a second

} // namespace

ENGINE_REGISTER(Quellis);

void Quellis::Register(ClassTable<Quellis>& table) {
    table.Base<Character>();
    table.Field("QuellisEffects", &Quellis::QuellisEffects);
    table.Field("SmashBall", &Quellis::SmashBall);
    table.Field("LevitateSounds", &Quellis::LevitateSounds);
    table.Field("PsychoSounds", &Quellis::PsychoSounds);
    table.Field("UpheaveSound", &Quellis::UpheaveSound);
    table.Field("PsiLoopSource", &Quellis::PsiLoopSource);
    table.Field("UpheaveSource", &Quellis::UpheaveSource);
    table.Field("PsiChargeSources", &Quellis::PsiChargeSources);
    table.ReadOnly("TriggerCount", &Quellis::TriggerCount);
    table.ReadOnly("AttackState", &Quellis::AttackState);
    table.ReadOnly("TriggerCooler", &Quellis::TriggerCooler);
    table.ReadOnly("PickedObjects", &Quellis::PickedObjects);
    table.ReadOnly("PickedObjectPoints", &Quellis::PickedObjectPoints);
    table.ReadOnly("UsingPsychokinesis", &Quellis::UsingPsychokinesis);
    table.ReadOnly("ManipulateObjects", &Quellis::ManipulateObjects);
    table.ReadOnly("UsePsiElements", &Quellis::UsePsiElements);
    table.ReadOnly("ThrowForce", &Quellis::ThrowForce);
    table.ReadOnly("PsychoAnimation", &Quellis::PsychoAnimation);
    table.ReadOnly("PSmashState", &Quellis::PSmashState);
    table.ReadOnly("PSmashGrounded", &Quellis::PSmashGrounded);
    table.ReadOnly("PSmashSwitchIndex", &Quellis::PSmashSwitchIndex);
    table.ReadOnly("ChargeGrabAll", &Quellis::ChargeGrabAll);
    table.ReadOnly("UpheaveObj", &Quellis::UpheaveObj);
    table.ReadOnly("UpheaveState", &Quellis::UpheaveState);
    table.ReadOnly("UpheaveTime", &Quellis::UpheaveTime);
    table.ReadOnly("StartUpheave", &Quellis::StartUpheave);
    table.ReadOnly("UpheadSmashCanUseMoves", &Quellis::UpheadSmashCanUseMoves);
    table.ReadOnly("HotspotState", &Quellis::HotspotState);
    table.ReadOnly("CanTeleDash", &Quellis::CanTeleDash);
    table.ReadOnly("ShockState", &Quellis::ShockState);
    table.ReadOnly("ShockRelease", &Quellis::ShockRelease);
    table.ReadOnly("PShotGrounded", &Quellis::PShotGrounded);
    table.ReadOnly("FirePsychicShot", &Quellis::FirePsychicShot);
    table.Method("StateAirEnd", &Quellis::StateAirEnd);
    table.Method("StatePsychoSmashStart", &Quellis::StatePsychoSmashStart);
    table.Method("StatePsychoSmashEnd", &Quellis::StatePsychoSmashEnd);
    table.Method("StateGrabAllStart", &Quellis::StateGrabAllStart);
    table.Method("StateGrabAllEnd", &Quellis::StateGrabAllEnd);
    table.Method("StateUpheaveStart", &Quellis::StateUpheaveStart);
    table.Method("StateUpheaveEnd", &Quellis::StateUpheaveEnd);
    table.Method("StateUpheaveSmashStart", &Quellis::StateUpheaveSmashStart);
    table.Method("StateUpheaveSmashEnd", &Quellis::StateUpheaveSmashEnd);
    table.Method("StateHotspotStart", &Quellis::StateHotspotStart);
    table.Method("StateLevitateStart", &Quellis::StateLevitateStart);
    table.Method("StateDashStart", &Quellis::StateDashStart);
    table.Method("StatePsychoShockStart", &Quellis::StatePsychoShockStart);
    table.Method("StatePsychicShotStart", &Quellis::StatePsychicShotStart);
    table.Method("StatePsychicShotEnd", &Quellis::StatePsychicShotEnd);
}

Quellis::Quellis() : Character(QuellisTraits) { PlayerPrefab = Prefab::quellis; }

void Quellis::OnCreated() {
    Character::OnCreated();
    PlayerManager->quellis = *this;
}

// The ride is ended before the objects are dropped.
void Quellis::OnDestroyed() {
    // A character that leaves the stage, or is swapped for another, lets go of all that he holds.
    if (IsRiding) DoUpheave(false);
    DropAll();
}

void Quellis::SetUIGauge() { HUD->OpenGauge(GaugeModule, psi_power, c_psi_gauge_heal, c_psi_gauge_heal_delay); }

// Without a HUD this reads 0, so the levitation tests, which ask for anything but 0, fail instead
// of reaching through a null pointer.
float Quellis::Gauge() const { return HUD ? HUD->ActionDisplay : 0; }

// Hotspot is the one state entered by name here; other names go to the base class.
void Quellis::SetMachineState(Name stateName) {
    if (stateName == "StateHotspot") Enter(STATE(*this, StateHotspot));
    else Character::SetMachineState(stateName);
}

void Quellis::StateAirEnd() { Animator->SetTrigger("Additive Idle"); }

void Quellis::StateGroundStart() {
    Character::StateGroundStart();
    // A trigger still held from the air must not count as a ground press. StateGround sets this
    // again once it sees the trigger up, and ReadGroundInput ignores the trigger until then.
    PsychoReleasedKey = false;
}

void Quellis::StateGround() {
    if (!Controls().RightTrigger.Holding) PsychoReleasedKey = true;
    Character::StateGround();
}

void Quellis::UpdateTarget() { HomingTarget = FindPsychoTarget(); }

void Quellis::UpdateSpeedLimit() {
    if (PlayerState == "Levitate") MaximumSpeed = c_float_walk_speed;
    else Character::UpdateSpeedLimit();
}

void Quellis::UpdateAnimations() {
    Character::UpdateAnimations();
    Animator->SetFloat("Psycho Animation", PsychoAnimation);
    Animator->SetBool("Using Psychokinesis", UsePsiElements);
    // Holding wins over sweeping. The blend moves at 6 a second, so going from a sweep at 1 to a
    // hold at -1 takes 2 / 6, about a third of a second.
    const float target = IsHolding() ? -1.0f : UsingPsychokinesis ? 1.0f : 0.0f;
    PsychoAnimation = MoveTowards(PsychoAnimation, target, PsychoAnimationRate * DeltaTime());
}

void Quellis::OnVolumeEnter(Collider& other) {
    Character::OnVolumeEnter(other);
    if (other.Object().Tag() == "Hotspot") HotspotObj = other.GetComponent<Common_PsiMarkSphere>();
}

void Quellis::OnVolumeExit(Collider& other) {
    Character::OnVolumeExit(other);
    if (other.Object().Tag() == "Hotspot") HotspotObj = nullptr;
}

// ---- The aura and the hums, each frame before the buttons

bool Quellis::IsAuraWanted() const {
    // Death is tested first, because objects still held would otherwise keep the aura on through
    // the last line.
    if (IsDead) return false;
    if (PlayerState.IsAnyOf("Ground", "DashPanel") && CurSpeed >= c_run_speed_max - AuraSpeedMargin) return true;
    if (PlayerState.IsAnyOf("Levitate", "PsychoSmash", "GrabAll", "Dash", "PsychoShock")) return true;
    if (PlayerState.IsAnyOf("Upheave", "Hotspot") && UpheaveState == 0) return true;
    // The aura covers the wind-up of the shot and may end once it has fired.
    if (PlayerState == "PsychicShot" && !FirePsychicShot) return true;
    if (PlayerState == "Result" && Since(ResultTime) > ResultAura) return true;
    return UsingPsychokinesis || IsHolding();
}

void Quellis::UpdatePowers() {
    const bool isWanted = IsAuraWanted();
    // UsePsiElements holds last frame's answer, so the sounds and the trail start on a change and
    // not on every frame that the aura lasts.
    if (isWanted && !UsePsiElements) {
        UsePsiElements = true;
        if (Audio) Audio->PlayOneShot(PsychoSounds[0], 0.5f);
        if (QuellisEffects) QuellisEffects->CreatePsiTrailFX();
    } else if (!isWanted && UsePsiElements) {
        UsePsiElements = false;
        if (Audio) Audio->PlayOneShot(PsychoSounds[1], 0.5f);
    }
    const float frame = DeltaTime();
    if (PsiLoopSource) {
        // Each frame closes a share of the remaining gap. At 60 frames a second the share is 10 /
        // 60, so the volume climbs from 0 to about 0.083, then 0.153, and levels off towards 0.5.
        PsiLoopSource->Volume = Lerp(PsiLoopSource->Volume, UsePsiElements ? HumVolume : 0.0f, PsiHumRate * frame);
    }
    if (UpheaveSource) {
        const bool isRiding = PlayerState == "Upheave" && UpheaveState == 0 && StartUpheave;
        UpheaveSource->Volume = Lerp(UpheaveSource->Volume, isRiding ? HumVolume : 0.0f, UpheaveHumRate * frame);
    }
}

void Quellis::FrameTick() {
    Character::FrameTick();
    // Outside the button map, so that nothing stays held at the results or after death.
    if (IsDead) UsingPsychokinesis = false;
    // ManipulateObjects is cleared along with the drop, so DropAll is not repeated here on each
    // frame of the results.
    if ((IsDead || PlayerState == "Result") && ManipulateObjects) {
        ManipulateObjects = false;
        DropAll();
    }
}

// ---- Button map: each test sees the state that the tests before it have left.

bool Quellis::IsAirborneForInput() const {
    // A wide spring counts as air only after it has given the controls back.
    return PlayerState.IsAnyOf("Jump", "Air") || (PlayerState == "WideSpring" && !LockControls);
}

void Quellis::ReadInput(const GameInput& input) {
    ReadTrigger(input);
    ClearDeadEntries();
    if (PlayerState == "Ground") ReadGroundInput(input);

    const bool isEmptyHanded = !IsHolding();
    if (isEmptyHanded) {
        // While X is up both clocks are pulled along to now, so once it goes down they measure how
        // long it has been held. The first frame of a hold also moves AttackState from 1 to 2,
        // which arms the air attacks.
        if (!input.XButton.Holding) HoldTime = PsychoShockTime = Now();
        else if (AttackState == 1) AttackState = 2;
    }
    // Time with X held on the ground does not charge a shock. If X goes down at 1.0 s and he
    // leaves the ground at 1.1 s, the shock comes after 1.35 s, not 1.25 s.
    if (IsAirborneForInput()) ReadAirInput(input);
    else PsychoShockTime = Now();
    // This must follow ReadAirInput. On the frame X is released, AttackState has to be still 2
    // there for the tap to become a smash.
    if (!IsHolding() && !input.XButton.Holding) AttackState = 1;
    ReadStateInput(input);
}

void Quellis::ReadTrigger(const GameInput& input) {
    const GameInput::Button& rt = input.RightTrigger;
    bool isSweeping = false;
    if (LockControls) {
        if (PlayerState.IsAnyOf("Death", "FallDeath", "DrownDeath", "SnowBallDeath", "Result") && ManipulateObjects) {
            ManipulateObjects = false;
            DropAll();
        }
    } else if (!PlayerState.IsAnyOf("Levitate", "Upheave", "Hotspot", "PsychoSmash", "GrabAll") && rt.Pressed) {
        // The order matters: OnUpheave is tried only when the power is off, and the power is
        // switched on only if it returns false.
        if (!ManipulateObjects && !OnUpheave()) {
            ManipulateObjects = true;
        } else if ((PlayerState != "Ground" || TriggerCount == 0) && IsHolding()) {
            // On the ground a drop needs TriggerCount at 0, so the second press of a double tap
            // keeps what he holds and can grab all instead. ReadGroundInput raises the count after
            // this test, so a first press still sees 0 here.
            ManipulateObjects = false;
            DropAll();
        }
    }
    if (!LockControls && !IsDead) {
        isSweeping = rt.Holding && ManipulateObjects && !OnUpheave() &&
                     !PlayerState.IsAnyOf("Levitate", "Upheave", "UpheaveSmash", "Hotspot");
    }
    // Locked controls or death leave isSweeping false, which ends the sweep even with the trigger
    // still down.
    UsingPsychokinesis = isSweeping;
    if (ManipulateObjects && isSweeping) DoPsychokinesis("Psychokinesis");
}

void Quellis::ReadGroundInput(const GameInput& input) {
    // Renewed on the ground and spent by the dash in ReadAirInput, which limits him to one dash
    // until he is back on the ground.
    CanTeleDash = true;
    if (input.AButton.Pressed && CanJumpFromSink()) {
        // Starts the window in which a second press of A dashes instead of levitating.
        AirActionTime = Now();
        Enter(STATE(*this, StateJump));
    }
    const bool onFloor = ShouldAlignOrFall(false) && !IsSinking;
    if (input.XButton.Pressed && onFloor) Enter(STATE(*this, StatePsychoSmash));
    if (Gauge() > c_psi_gauge_smashball && input.BButton.Pressed && onFloor && !IsHolding()) {
        Enter(STATE(*this, StatePsychicShot));
    }
    if (PsychoReleasedKey && input.RightTrigger.Pressed && onFloor) {
        // A first press sets the count to 1 and the timer to 0.5. A second press 0.3 s later finds
        // 0.2 left and grabs all; one after 0.6 s finds the count back at 0 and starts over.
        if (TriggerCooler > 0 && TriggerCount == 1 && !OnUpheave()) {
            OnGrabAll();
        } else {
            if (!UsingPsychokinesis) OnUpheave();
            TriggerCooler = DoubleTap;
            ++TriggerCount;
        }
    }
    if (TriggerCooler > 0) TriggerCooler -= DeltaTime();
    else TriggerCount = 0;
}

void Quellis::ReadAirInput(const GameInput& input) {
    // In a jump A must have been let go first, so that the press that began the jump does not also
    // spend an air move.
    if ((PlayerState != "Jump" || ReleasedKey) && input.AButton.Pressed && !FrontalCollision) {
        // An early press that lacks the gauge for a dash, or has already used it, falls through to
        // levitation if there is any gauge left.
        if (Since(AirActionTime) < c_tele_dash_input && Gauge() > c_psi_gauge_teleport_dash && CanTeleDash) {
            CanTeleDash = false;
            Enter(STATE(*this, StateDash));
        } else if (Gauge() != 0) {
            Enter(STATE(*this, StateLevitate));
        }
    }
    // With objects in hand X throws as it goes down. With empty hands the press has to wait, since
    // only its length tells a smash from a shock.
    if (IsHolding()) {
        if (input.XButton.Pressed) Enter(STATE(*this, StatePsychoSmash));
    } else if (AttackState == 2) {
        // Both clocks must pass 0.25 s. A release after 0.1 s gives a smash; still holding at 0.3
        // s in the air gives a shock.
        if (Since(HoldTime) > ChargeHold && Since(PsychoShockTime) > ChargeHold) Enter(STATE(*this, StatePsychoShock));
        else if (input.XButton.Released) Enter(STATE(*this, StatePsychoSmash));
    }
    if (Gauge() > c_psi_gauge_smashball && input.BButton.Pressed && !IsHolding()) {
        Enter(STATE(*this, StatePsychicShot));
    }
}

void Quellis::ReadStateInput(const GameInput& input) {
    const auto shotTest = [&] {
        if (Gauge() > c_psi_gauge_smashball && input.BButton.Pressed && !IsHolding()) {
            Enter(STATE(*this, StatePsychicShot));
        }
    };
    if (PlayerState == "Levitate") {
        if (input.XButton.Pressed) Enter(STATE(*this, StatePsychoSmash));
        // The state is tested again because X may just have entered the smash; without this, B on
        // the same frame would replace it with a shot.
        if (PlayerState == "Levitate") shotTest();
    } else if (PlayerState.IsAnyOf("Upheave", "Hotspot")) {
        const bool isUpheave = PlayerState == "Upheave";
        // Upheave and Hotspot keep separate phase counters but share the exits below, which open
        // in phase 1.
        const int phase = isUpheave ? UpheaveState : HotspotState;
        if (phase == 1 && input.AButton.Pressed) {
            AirActionTime = Now();
            Enter(STATE(*this, StateJump));
        }
        if (phase == 1 && input.XButton.Pressed) Enter(STATE(*this, StatePsychoSmash));
        // The one way out by button during phase 0, once the lift has had 0.45 s. The flag is set
        // before Enter so that it already stands when the change of state begins.
        if (isUpheave && phase == 0 && Since(UpheaveTime) > RideReady && input.XButton.Pressed) {
            IsSmashingOff = true;
            Enter(STATE(*this, StateUpheaveSmash));
        }
        if (phase == 1) shotTest();
    } else if (PlayerState == "UpheaveSmash" && UpheadSmashCanUseMoves) {
        if (input.AButton.Pressed && !FrontalCollision && Gauge() != 0) Enter(STATE(*this, StateLevitate));
        shotTest();
    } else if (PlayerState == "PsychoSmash" && PSmashState == 1 && IsHolding() && input.XButton.Pressed) {
        // Another X during a throw goes to SwitchThrow and does not enter the state afresh.
        SwitchThrow();
    } else if (PlayerState == "PsychicShot") {
        // The state may be entered again from itself, at most once per 0.45 s while B is pressed
        // and the gauge lasts.
        if (Gauge() > c_psi_gauge_smashball && Since(PShotTime) > ShotRepeat && input.BButton.Pressed) {
            Enter(STATE(*this, StatePsychicShot));
        }
        // A jump can cut the shot short only if it was made on the ground and has already fired.
        if (PShotGrounded && FirePsychicShot && input.AButton.Pressed) {
            AirActionTime = Now();
            Enter(STATE(*this, StateJump));
        }
    } else if (PlayerState == "GrabAll") {
        // The trigger must have been released since the grab, or the double tap that began it
        // could end it too. Entering Ground clears PsychoReleasedKey, so this same press does not
        // go on to start a new ground move.
        if (GrabAllReleasedKey && input.RightTrigger.Pressed) {
            ManipulateObjects = false;
            DropAll();
            Enter(STATE(*this, StateGround));
        }
    } else if (PlayerState == "PsychoShock" && ShockState == 1) {
        // The jump out opens 0.175 s after ShockTime, and only in phase 1.
        if (Since(ShockTime) > ShockJump && input.AButton.Pressed) {
            AirActionTime = Now();
            Enter(STATE(*this, StateJump));
        }
    }
}

} // namespace game
