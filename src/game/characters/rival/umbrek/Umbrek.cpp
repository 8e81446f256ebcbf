/*
 * Runs Umbrek's moves as named states: ReadInput turns button presses into state changes or
 * counters, and the state methods read those counters, time themselves with Since() and enter the
 * next state. The chaos boost cuts across them. StateChaosBoost turns it on, ReadBoostInput raises
 * its level, UpdateBoost ends it, and while it lasts the dash and homing moves are bent into a
 * snap and a thrown spear can become a lance. PlayerState is the shared key, so a start method
 * sets it along with the timers and counters that its state relies on.
 */
#include "game/characters/rival/umbrek/Umbrek.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/rival/umbrek/ChaosAttacks.h"
#include "game/characters/rival/umbrek/UmbrekEffects.h"
#include "game/core/audio/Sounds.h"
#include "game/core/input/GameInput.h"
#include "game/core/options/Settings.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Umbrek_Lua;

namespace {

const CharacterTraits UmbrekTraits{
    .c_player_name = "umbrek",
    .c_player_name_short = "um",
    .Tuning = Movement,
    .States = {"JumpDash",   "Homing",     "AfterHoming", "ChaosAttack", "Kick",       "GetUpA",
               "Tornado",    "TornadoReturn", "TrickJump", "ChaosSpear", "LightDash",  "SpinDash",
               "ChaosBoost", "ChaosBlast", "EdgeDanger",  "Jeep",        "Bike",       "Hold",
               "UpReel"},
    .Snapped = {"Kick", "GetUpA", "Tornado", "TornadoReturn", "SpinDash", "ChaosBoost", "ChaosBlast", "Hurt",
                "EdgeDanger", "DashPanel"},
    .OwnSpeed = {"SpinDash"},
    .Crouched = {"SpinDash", "Kick"},
    .WeakAttacks = {"Jump", "JumpDash", "AfterHoming"},
    .StrongAttacks = {"Homing", "ChaosAttack", "Kick", "ChaosBoost", "ChaosBlast"},
    .IdleCount = 1,
};

// Seconds.
constexpr float SnapShare = 0.8f;       ///< of a jump dash's length, with chaos snap
constexpr float SnapPace = 1.5f;        ///< a snapped homing attack arrives in two thirds of the time
// The first press must come within 0.25 seconds of the combo's start. After that, each counted
// press opens a window of 0.75 seconds, and the next one counts only once 0.2 seconds have passed.
constexpr float FirstComboWindow = 0.25f, ComboWindow = 0.75f, ComboSpacing = 0.2f;
constexpr int ComboHits = 5;
constexpr float ComboRadius = 2, ComboForce = 20;
// Indexed by the stage number, so it needs as many entries as TornadoStages.
constexpr std::array TornadoLength{0.375f, 0.35f, 0.6f};
constexpr int TornadoStages = 3;
constexpr float TornadoForce = 10;
constexpr float TornadoReturnLength = 0.65f;
constexpr float SpearCharge = 1;       ///< a hold this long charges the spear
constexpr float SpearTap = 0.1f;
constexpr float SpearRecover = 0.3f;
constexpr float SpearBrake = 8;        ///< per second, of the fall
// The boost switches on 0.3 seconds into the move, but Umbrek is held in place until 1.5.
constexpr float BoostStart = 0.3f, BoostLength = 1.5f;
constexpr float BlastRelease = 2.35f, BlastLength = 4.25f;
constexpr float FullGauge = 100;
constexpr float BoostHum = 0.25f, BoostHumRate = 5;

// Voice groups.
constexpr int TornadoVoice = 6;

} // namespace

ENGINE_REGISTER(Umbrek);

void Umbrek::Register(ClassTable<Umbrek>& table) {
    table.Base<DashCharacter>();
    table.Field("UmbrekEffects", &Umbrek::UmbrekEffects);
    table.Field("ChaosSpear", &Umbrek::ChaosSpear);
    table.Field("ChaosBlast", &Umbrek::ChaosBlast);
    table.Field("ChaosSpearSources", &Umbrek::ChaosSpearSources);
    table.Field("ChaosBoostSource", &Umbrek::ChaosBoostSource);
    table.ReadOnly("EnableChaosBoost", &Umbrek::EnableChaosBoost);
    table.ReadOnly("UseChaosSnap", &Umbrek::UseChaosSnap);
    table.ReadOnly("ChaosBoostLevel", &Umbrek::ChaosBoostLevel);
    table.ReadOnly("TriggerPressed", &Umbrek::TriggerPressed);
    table.ReadOnly("AttackCount", &Umbrek::AttackCount);
    table.ReadOnly("SpearState", &Umbrek::SpearState);
    table.ReadOnly("BlastExplode", &Umbrek::BlastExplode);
    table.ReadOnly("TornadoCount", &Umbrek::TornadoCount);
    table.ReadOnly("TornadoRadius", &Umbrek::TornadoRadius);
    table.Method("StateAfterHomingEnd", &Umbrek::StateAfterHomingEnd);
    table.Method("StateTornadoStart", &Umbrek::StateTornadoStart);
    table.Method("StateTornadoReturnStart", &Umbrek::StateTornadoReturnStart);
    table.Method("StateChaosAttackStart", &Umbrek::StateChaosAttackStart);
    table.Method("StateChaosSpearStart", &Umbrek::StateChaosSpearStart);
    table.Method("StateChaosSpearEnd", &Umbrek::StateChaosSpearEnd);
    table.Method("StateChaosBoostStart", &Umbrek::StateChaosBoostStart);
    table.Method("StateChaosBlastStart", &Umbrek::StateChaosBlastStart);
}

Umbrek::Umbrek() : DashCharacter(UmbrekTraits, Moves) { PlayerPrefab = Prefab::umbrek; }

void Umbrek::OnCreated() {
    DashCharacter::OnCreated();
    PlayerManager->umbrek = *this;
}

void Umbrek::SetUIGauge() { HUD->OpenGauge(GaugeModule, c_gauge_max, 0, c_gauge_heal_wait); }

// This one name is not passed to the base class: it rolls on from the spin dash instead.
void Umbrek::SetMachineState(Name stateName) {
    if (stateName == "StateSpinDashUncurl") RollOn();
    else DashCharacter::SetMachineState(stateName);
}

int Umbrek::AttackLevel() const { return IsChargingSpinDash() ? -1 : DashCharacter::AttackLevel(); }

bool Umbrek::IsBodyHidden() const {
    return DashCharacter::IsBodyHidden() || (UseChaosSnap && PlayerState.IsAnyOf("JumpDash", "Homing"));
}

// ---- The frame: the button map, and the boost

void Umbrek::FrameTick() {
    // Taken once, ahead of the base tick, so the snap keeps one value for the frame. If
    // UpdateBoost ends the boost below, the moves lose the snap on the next frame.
    UseChaosSnap = EnableChaosBoost;
    DashCharacter::FrameTick();
    UpdateBoost();
    if (ChaosBoostSource) FadeVolume(*ChaosBoostSource, EnableChaosBoost ? BoostHum : 0, BoostHumRate);
}

// Each test of the state sees what the tests before it have left.
void Umbrek::ReadInput(const GameInput& input) {
    if (PlayerState == "Ground") ReadGroundInput(input);
    ReadEdgeDangerInput(input);
    if (PlayerState == "Jump" || IsLaunched()) ReadLaunchedInput(input);
    if (PlayerState == "Air") ReadLightDashInput(input);
    if (PlayerState == "AfterHoming") {
        ReadReboundInput(input);
        ReadLightDashInput(input);
    }
    ReadChaosAttackInput(input);
    if (PlayerState == "Kick" && input.AButton.Pressed) Enter(STATE(*this, StateTrickJump));
    if (PlayerState == "GetUpA" && input.BButton.Pressed && !FrontalCollision) Enter(STATE(*this, StateTornado));
    // TornadoPressed lets one press count per stage, and StateTornado clears it when the next
    // stage's time starts. The count goes from 0 to 1 to 2 and stops there, which is the last
    // stage.
    if (PlayerState == "Tornado" && input.BButton.Pressed && TornadoCount <= 1 && !TornadoPressed) {
        ++TornadoCount;
        UmbrekEffects->CreateTornadoFX(TornadoCount);
        UmbrekEffects->CreateChaosAttackFX(2);
        TornadoPressed = true;
    }
    if (PlayerState == "TrickJump") {
        if (input.AButton.Pressed && ReleasedKey) OnJumpDash();
        ReadLightDashInput(input);
    }
    ReadSpinDashInput(input);
    ReadBoostInput(input);
}

void Umbrek::ReadGroundInput(const GameInput& input) {
    if (input.AButton.Pressed && CanJumpFromSink()) Enter(STATE(*this, StateJump));
    // A jump just entered has changed PlayerState, so the ground moves below are skipped. The same
    // test is repeated after each possible change, which gives the earlier buttons priority.
    if (IsSinking || PlayerState != "Ground") return;
    ReadLightDashInput(input);
    if (PlayerState != "Ground") return;
    if (input.BButton.Pressed && ShouldAlignOrFall(false)) {
        // Nearly standing still gives the tornado; at a speed of 0.1 or more the same button
        // kicks.
        Enter(CurSpeed < 0.1f ? STATE(*this, StateTornado) : STATE(*this, StateKick));
    }
    if (PlayerState == "Ground" && input.XButton.Pressed) Enter(STATE(*this, StateSpinDash));
    if (PlayerState == "Ground" && CanBlast() && input.RightTrigger.Pressed && ShouldAlignOrFall(false)) {
        Enter(STATE(*this, StateChaosBlast));
    }
}

// While the launch still locks the controls this is false, so no air move can cut it short.
bool Umbrek::IsLaunched() const { return PlayerState.IsAnyOf("Spring", "WideSpring", "JumpPanel") && !LockControls; }

void Umbrek::ReadLaunchedInput(const GameInput& input) {
    const bool isJump = PlayerState == "Jump";
    // In a jump the button must have been let go first, or the press that began the jump could
    // also dash. A spring or jump panel was not started by that button, so it needs no release.
    if (input.AButton.Pressed && (!isJump || ReleasedKey)) OnJumpDash();
    // The dash may have left the launched state, and then the spear, light dash and blast must not
    // follow from the same input.
    if (!(isJump || IsLaunched())) return;
    if (input.XButton.Pressed) Enter(STATE(*this, StateChaosSpear));
    ReadLightDashInput(input);
    if ((PlayerState == "Jump" || IsLaunched()) && CanBlast() && input.RightTrigger.Pressed) {
        Enter(STATE(*this, StateChaosBlast));
    }
}

void Umbrek::ReadChaosAttackInput(const GameInput& input) {
    if (PlayerState != "ChaosAttack") return;
    // The first attack has no earlier one to be spaced from, so it may follow the start at once.
    const float spacing = AttackCount == 0 ? 0 : ComboSpacing;
    if (AttackCount < ComboHits && input.AButton.Pressed && Since(ChaosAttackTime) > spacing) {
        // Restarting the clock does two jobs: it spaces the next press and renews the window that
        // StateChaosAttack checks. Re-arming ChaosAttackDamage gives the new attack its own hit.
        ChaosAttackTime = Now();
        ++AttackCount;
        ChaosAttackDamage = true;
        UmbrekEffects->CreateChaosAttackFX(AttackCount);
        Animator->SetInteger("Attack ID", AttackCount);
        Animator->SetTrigger("On Chaos Attack");
    }
    if (input.BButton.Pressed) Enter(STATE(*this, StateAfterHoming));
}

bool Umbrek::IsInBoostState() const {
    return PlayerState.IsAnyOf("Ground", "Jump", "Air", "AfterHoming") ||
           (PlayerState == "WideSpring" && !LockControls);
}

// TriggerPressed keeps the pull that raised the boost to its top level from also setting off the
// blast. The trigger has to be released and pulled again.
bool Umbrek::CanBlast() const { return EnableChaosBoost && ChaosBoostLevel == c_level_max && !TriggerPressed; }

void Umbrek::ReadBoostInput(const GameInput& input) {
    // Cleared before the early return, so a release is noticed in states that cannot boost as
    // well.
    if (!input.RightTrigger.Holding) TriggerPressed = false;
    if (!IsInBoostState() || !input.RightTrigger.Pressed) return;
    // The gauge must be exactly full, as a pickup or the gauge-up item leaves it.
    if (!EnableChaosBoost && HUD->ActionDisplay == FullGauge) {
        Enter(STATE(*this, StateChaosBoost));
        TriggerPressed = true;
    } else if (EnableChaosBoost && ChaosBoostLevel < c_level_max && HUD->ChaosMaturityDisplay >= FullGauge &&
               !TriggerPressed) {
        ++ChaosBoostLevel;
        TriggerPressed = true;
        UmbrekEffects->CreateActivateBoostFX();
        // Below the top level the maturity gauge starts again from empty and must refill for the
        // next step. At the top it is left as it is.
        if (ChaosBoostLevel < c_level_max) HUD->ChaosMaturityDisplay = 0;
    }
}

void Umbrek::UpdateBoost() {
    if (!EnableChaosBoost) return;
    // A scripted death by a set piece leaves the boost as it was.
    if (HUD->ActionDisplay <= 0 || PlayerState.IsAnyOf("Death", "FallDeath", "DrownDeath", "SnowBallDeath", "Result")) {
        // The level and maturity go with the boost, so the next one builds up from the start.
        EnableChaosBoost = false;
        ChaosBoostLevel = 0;
        HUD->ChaosMaturityDisplay = 0;
    }
}

// ---- Moves of the dash family, as chaos snap bends them

bool Umbrek::OnJumpDash() {
    // The two effects exclude each other: a plain dash shows its own before the base move begins,
    // a snapped one shows the snap after it.
    if (!UseChaosSnap) UmbrekEffects->CreateJumpDashFX();
    Shout(DashVoice);
    const bool homes = DashCharacter::OnJumpDash();
    if (UseChaosSnap) UmbrekEffects->CreateChaosSnapFX();
    return homes;
}

float Umbrek::JumpDashBrake() const { return UseChaosSnap ? 0 : DashCharacter::JumpDashBrake(); }

float Umbrek::JumpDashTime() const { return DashCharacter::JumpDashTime() * (UseChaosSnap ? SnapShare : 1); }

float Umbrek::HomingProgress(float time) const {
    // Progress runs at 1.5 times the pace and is capped at 1. A time of 0.5 gives 0.75, and from
    // two thirds onward the move is complete.
    return UseChaosSnap ? Min(1.0f, SnapPace * Clamp01(time)) : DashCharacter::HomingProgress(time);
}

void Umbrek::StateJumpDashEnd() {
    if (!UseChaosSnap) return;
    // A snapped dash has no brake, so its leaving speed is set here to half the homing speed.
    CurSpeed = 0.5f * c_homing_spd;
    UmbrekEffects->CreateChaosSnapFX();
}

void Umbrek::StateHomingEnd() {
    DashCharacter::StateHomingEnd();
    if (UseChaosSnap) UmbrekEffects->CreateChaosSnapFX();
}

void Umbrek::StateAfterHomingStart() {
    // StateAfterHomingEnd raises the number after each rebound, and this wraps it, so the
    // animations go 0, 1, 2 and back to 0. Wrapping must come before the Animator gets the number.
    if (AfterHomingTrick > 2) AfterHomingTrick = 0;
    Animator->SetInteger("HomingAnimID", AfterHomingTrick);
    DashCharacter::StateAfterHomingStart();
}

void Umbrek::StateAfterHomingEnd() { ++AfterHomingTrick; }

void Umbrek::StateBrakeStart() {
    DashCharacter::StateBrakeStart();
    UmbrekEffects->CreateShoeJetCombustFX();
}

void Umbrek::StateKickStart() {
    DashCharacter::StateKickStart();
    UmbrekEffects->CreateKickAttacFX();
}

// ---- The tornado

void Umbrek::StateTornadoStart() {
    PlayerState = "Tornado";
    PlayAnimation("Tornado", "On Tornado");
    TornadoTime = Now();
    TornadoCount = 0;
    TornadoPressed = false;
    Shout(TornadoVoice);
    UmbrekEffects->CreateTornadoFX(0);
    UmbrekEffects->CreateChaosAttackFX(2);
}

void Umbrek::StateTornado() {
    PlayerState = "Tornado";
    LockControls = true;
    CurSpeed = 0;
    SetVelocity(Vector3::Zero);
    // A press raises TornadoCount, so radius and length change at once, in mid-stage. Counts 0, 1
    // and 2 give radii of 1, 2 and 3 and lengths of 0.375, 0.35 and 0.6 seconds.
    const int stage = Clamp(TornadoCount, 0, TornadoStages - 1);
    TornadoRadius = stage + 1;
    TornadoTimeAmount = TornadoLength[static_cast<std::size_t>(stage)];
    AttackSphere_Dir(Position() - Up() * StandingHeight, static_cast<float>(TornadoRadius), TornadoForce, 1);
    PoseMesh();
    AlignToGround();
    if (Since(TornadoTime) > TornadoTimeAmount) {
        // A press earns another full length at the new stage. Pressed at 0.2 seconds, the first
        // tornado grows to radius 2, reaches the new limit of 0.35, and then restarts its clock
        // for 0.35 more.
        if (TornadoPressed) {
            TornadoTime = Now();
            TornadoPressed = false;
        } else {
            // The last stage goes straight back to the ground state; a shorter tornado first plays
            // its return.
            Enter(stage == TornadoStages - 1 ? STATE(*this, StateGround) : STATE(*this, StateTornadoReturn));
        }
    }
    if (!IsGrounded()) Enter(STATE(*this, StateAir));
}

void Umbrek::StateTornadoReturnStart() {
    PlayerState = "TornadoReturn";
    TornadoReturnTime = Now();
}

void Umbrek::StateTornadoReturn() {
    PlayerState = "TornadoReturn";
    PlayAnimation("Tornado Return", "On Tornado Return");
    LockControls = true;
    SetVelocity(Vector3::Zero);
    PoseMesh();
    CurSpeed = 0;
    if (!IsGrounded() || Since(TornadoReturnTime) > TornadoReturnLength) Enter(STATE(*this, StateGround));
}

// ---- The chaos attack combo, after a homing or jump dash hit

void Umbrek::HoldStill() {
    LockControls = true;
    CurSpeed = 0;
    PoseMesh();
    SetVelocity(Vector3::Zero);
}

void Umbrek::StateChaosAttackStart() {
    PlayerState = "ChaosAttack";
    ChaosAttackTime = Now();
    ChaosAttackDamage = true;
    // At zero the start animation plays without hitting, since StateChaosAttack strikes only once
    // a press has been counted.
    AttackCount = 0;
    Animator->SetInteger("Attack ID", 0);
    Animator->SetTrigger("On Chaos Attack");
}

void Umbrek::StateChaosAttack() {
    PlayerState = "ChaosAttack";
    TurnUpright();
    HoldStill();
    // The attack is tried on each step until it touches something, then disarmed, so one press
    // lands at most once. The sphere is not tested at all while disarmed.
    if (AttackCount > 0 && ChaosAttackDamage &&
        AttackSphere(BodyCentre(), ComboRadius, Forward() * ComboForce, 1)) {
        ChaosAttackDamage = false;
    }
    if (Since(ChaosAttackTime) > (AttackCount == 0 ? FirstComboWindow : ComboWindow)) {
        Enter(STATE(*this, StateAfterHoming));
    }
}

// ---- The chaos spear

void Umbrek::StateChaosSpearStart() {
    PlayerState = "ChaosSpear";
    PlayAnimation("Chaos Spear Start", "On Chaos Spear");
    // This clock times the wind-up first, and the recovery after the throw. SpearState tells
    // which: 0 while winding up, 1 once thrown.
    SpearReleaseTime = Now();
    SpearState = 0;
    if (ChaosSpearSources.WindUp) ChaosSpearSources.Start();
    AirMotionVelocity = Velocity();
}

void Umbrek::StateChaosSpear() {
    PlayerState = "ChaosSpear";
    // Umbrek can still be steered while charging; only the recovery locks the controls.
    LockControls = SpearState == 1;
    CurSpeed = 0;
    // Only the vertical speed is eased toward zero, so Umbrek hangs in the air but keeps his
    // sideways motion. With a step of 0.02 seconds, 0.16 of it would go each step.
    AirMotionVelocity = AirMotionVelocity.WithY(Lerp(AirMotionVelocity.y, 0, SpearBrake * StepLength));
    Fly();
    if (SpearState == 0) {
        if (ChaosSpearSources.WindUp) ChaosSpearSources.Sustain();
        // A quick tap still throws, but not before 0.1 seconds. Holding on delays the throw
        // without limit, until the button is let go or landing ends the state.
        if (Since(SpearReleaseTime) > SpearTap && !Controls().XButton.Holding) {
            PlayAnimation("Chaos Spear Shoot", "On Chaos Spear Shoot");
            const Vector3 place = Position() + Up() * 0.5f + Forward() * 0.25f;
            const Ref<SceneObject> thrown = Instantiate(ChaosSpear, place, Rotation());
            // The member ChaosSpear is the template to spawn and hides the class of that name,
            // hence the `game::`. If nothing could be spawned, the recovery still runs.
            if (const auto spear = thrown ? thrown->GetComponent<game::ChaosSpear>() : nullptr) {
                spear->Player = Object();
                spear->ChaosLance = EnableChaosBoost && ChaosBoostLevel > 1;
                spear->ClosestTarget = FindHomingTarget(false);
                // Held for 0.6 seconds, the spear only stuns; held for 1.2, it hurts. At boost
                // level 2 or more that longer hold also pays from the action gauge and gives the
                // lance its full power.
                if (Since(SpearReleaseTime) >= SpearCharge) {
                    spear->DamageEnemies = true;
                    if (spear->ChaosLance) {
                        HUD->DrainActionGauge(c_chaoslance);
                        spear->MaxPower = true;
                    }
                }
            }
            // Must follow the charge test above, which still needs the time at which the wind-up
            // began.
            SpearReleaseTime = Now();
            SpearState = 1;
        }
    } else {
        if (ChaosSpearSources.WindUp) ChaosSpearSources.Stop();
        if (Since(SpearReleaseTime) > SpearRecover) Enter(STATE(*this, StateAir));
    }
    LandOnWalkableGround();
}

void Umbrek::StateChaosSpearEnd() {
    // Landing can end the state during the wind-up, before the recovery branch has stopped the
    // sound.
    if (ChaosSpearSources.WindUp) ChaosSpearSources.Stop();
}

// ---- The chaos boost and the blast

void Umbrek::StateChaosBoostStart() {
    PlayerState = "ChaosBoost";
    BoostTime = Now();
    BoostActivate = false;
    PlayAnimation("Chaos Boost", "On Chaos Boost");
}

void Umbrek::StateChaosBoost() {
    PlayerState = "ChaosBoost";
    if (IsGrounded()) AlignToGround();
    else TurnUpright();
    HoldStill();
    // The time is tested first, so the flag is not set early; after that the exchange lets this
    // block run just once per move.
    if (Since(BoostTime) > BoostStart && !std::exchange(BoostActivate, true)) {
        EnableChaosBoost = true;
        ChaosBoostLevel = 1;
        UmbrekEffects->CreateActivateBoostFX();
    }
    if (Since(BoostTime) > BoostLength) ReturnToGroundOrAir();
}

void Umbrek::StateChaosBlastStart() {
    PlayerState = "ChaosBlast";
    BlastTime = Now();
    BlastExplode = false;
    PlayAnimation("Chaos Blast", "On Chaos Blast");
    // The camera shot is given the same length as the move, so the two end together.
    if (Camera) Camera->PlayCinematic(BlastLength, "Chaos Blast");
    UmbrekEffects->CreateBlastChargeFX();
}

void Umbrek::StateChaosBlast() {
    PlayerState = "ChaosBlast";
    if (IsGrounded()) AlignToGround();
    else TurnUpright();
    HoldStill();
    // The gauge is charged at the release, 2.35 seconds in, so a blast broken off earlier costs
    // nothing.
    if (Since(BlastTime) > BlastRelease && !std::exchange(BlastExplode, true)) {
        HUD->DrainActionGauge(c_chaosblast);
        const Ref<SceneObject> blast = Instantiate(ChaosBlast, BodyCentre(), Rotation());
        if (const auto attack = blast ? blast->GetComponent<game::ChaosBlast>() : nullptr) attack->Player = Object();
    }
    // Umbrek stays held for 1.9 seconds after the release. The ground is tested only now, because
    // the blast can be started in the air as well.
    if (Since(BlastTime) > BlastLength) {
        if (IsGrounded()) Land();
        else Enter(STATE(*this, StateAir));
    }
}

} // namespace game
