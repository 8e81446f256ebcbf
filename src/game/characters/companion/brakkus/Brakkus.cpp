/*
 * Sets Brakkus up and turns buttons into changes of state. The constructor hands his traits to
 * HomingCharacter, and Register exposes his members to the class table. ReadInput looks at
 * PlayerState and passes the buttons to the reader for that situation, which calls Enter; the
 * states then do the moving and hitting. Where several tests in a reader can pass in one step, the
 * later Enter stands, so their order sets the priority of the buttons.
 */
#include "game/characters/companion/brakkus/Brakkus.h"

#include "engine/audio/AudioClip.h"
#include "game/characters/companion/brakkus/BrakkusEffects.h"
#include "game/characters/companion/brakkus/BrakkusTuning.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Brakkus_Lua;

namespace {

// The strings are the ones that states write to PlayerState, such as "Punch", so a renamed state
// must be changed here and in the comparisons below as well.
const CharacterTraits BrakkusTraits{
    .c_player_name = "brakkus",
    .c_player_name_short = "bk",
    .Tuning = Movement,
    .States = {"Glide", "BallFall", "Climb", "ClimbUp", "Punch", "Uppercut", "Quake", "Screwdriver", "Homing",
               "AfterHoming", "RainbowRing", "UpReel"},
    .Snapped = {"Punch", "Quake"},
    .OwnSpeed = {"Glide"},
    .Swaying = {"Glide"},
    .WeakAttacks = {"Jump", "Glide", "BallFall", "AfterHoming"},
    .StrongAttacks = {"Punch", "Uppercut", "Quake", "Screwdriver", "Homing"},
    .Glide = &Glide,
    .IdleCount = 2,
};

constexpr float QuakeRecover = 0.175f; ///< seconds on the ground before a landed quake takes a button

} // namespace

ENGINE_REGISTER(Brakkus);

void Brakkus::Register(ClassTable<Brakkus>& table) {
    table.Base<HomingCharacter>();
    table.Field("BrakkusEffects", &Brakkus::BrakkusEffects);
    table.Field("UppercutPoint", &Brakkus::UppercutPoint);
    table.Field("HomingKickback", &Brakkus::HomingKickback);
    table.Field("PunchSounds", &Brakkus::PunchSounds);
    table.Field("QuakeMoveSound", &Brakkus::QuakeMoveSound);
    table.Field("ScrewdriverSounds", &Brakkus::ScrewdriverSounds);
    table.ReadOnly("PunchInput", &Brakkus::PunchInput);
    table.ReadOnly("PunchDamage", &Brakkus::PunchDamage);
    table.ReadOnly("QueuedPress", &Brakkus::QueuedPress);
    table.ReadOnly("PunchSpeed", &Brakkus::PunchSpeed);
    table.ReadOnly("PunchCount", &Brakkus::PunchCount);
    table.ReadOnly("FinisherType", &Brakkus::FinisherType);
    table.ReadOnly("QuakeState", &Brakkus::QuakeState);
    table.ReadOnly("ScrewState", &Brakkus::ScrewState);
    table.ReadOnly("FullCharge", &Brakkus::FullCharge);
    table.Method("StatePunchStart", &Brakkus::StatePunchStart);
    table.Method("StateUppercutStart", &Brakkus::StateUppercutStart);
    table.Method("StateUppercutEnd", &Brakkus::StateUppercutEnd);
    table.Method("StateBallFallStart", &Brakkus::StateBallFallStart);
    table.Method("StateQuakeStart", &Brakkus::StateQuakeStart);
    table.Method("StateScrewdriverStart", &Brakkus::StateScrewdriverStart);
}

Brakkus::Brakkus() : HomingCharacter(BrakkusTraits, Drill) { PlayerPrefab = Prefab::brakkus; }

void Brakkus::OnCreated() {
    HomingCharacter::OnCreated();
    PlayerManager->brakkus = *this;
}

void Brakkus::SetUIGauge() { HUD->CloseGauge(); }

// The homing reticle shows the drill's target while he winds up.
bool Brakkus::AimsWhatItHolds() const { return PlayerState == "Screwdriver" && ScrewState == 0; }

// Searches only during the charge. Once ScrewState leaves 0, this no longer touches HomingTarget,
// so the launch starts from the last target found.
void Brakkus::UpdateTarget() {
    if (PlayerState == "Screwdriver" && ScrewState == 0) HomingTarget = FindHomingTarget(false);
}

bool Brakkus::IsSnappedToGround() const {
    return HomingCharacter::IsSnappedToGround() || (PlayerState == "Screwdriver" && ScrewState == 0);
}

void Brakkus::OnGlideBegun() {
    if (BrakkusEffects) BrakkusEffects->CreateGlideFX();
}

// BallFall belongs to the group that ReadAirInput serves, so a glide or a quake can follow the
// release.
void Brakkus::OnGlideReleased() { Enter(STATE(*this, StateBallFall)); }

// ---- Button map. The ground's tests all run, so the last that passes stands; then the state as they left it
// chooses the next group.

void Brakkus::ReadInput(const GameInput& input) {
    if (PlayerState == "Ground") {
        FreeFirstGlide();
        // Sinking rules out the combo and the drill, while the jump has a test of its own.
        const bool isFirm = ShouldAlignOrFall(false) && !IsSinking;
        if (input.AButton.Pressed && CanJumpFromSink()) Enter(STATE(*this, StateJump));
        if (input.XButton.Pressed && isFirm) StartCombo();
        if (input.BButton.Pressed && isFirm) Enter(STATE(*this, StateScrewdriver));
    }
    // Read again because the tests above may have changed it. An X press that has just begun a
    // combo therefore reaches ReadComboInput in the same call; it is about 0 seconds into the
    // blow, short of the 0.1 that FirstQueueFrom demands, and does not count twice.
    const Name state = PlayerState;
    if (state.IsAnyOf("Jump", "Air", "BallFall", "AfterHoming", "Spring", "WideSpring", "JumpPanel", "RainbowRing")) {
        ReadAirInput(input);
    } else if (state == "Glide") {
        if (input.XButton.Pressed) Enter(STATE(*this, StateQuake));
    } else if (state == "Climb") {
        ReadWallJumpInput(input);
    } else if (IsClimbUpReady()) {
        if (input.AButton.Pressed) Enter(STATE(*this, StateGlide));
        if (input.XButton.Pressed) Enter(STATE(*this, StateQuake));
    } else if (state == "Punch") {
        ReadComboInput(input);
    } else if (state == "Quake") {
        ReadQuakeInput(input);
    }
}

void Brakkus::ReadAirInput(const GameInput& input) {
    // The A press that starts a jump also arrives here in the same call. While ReleasedKey is
    // unset the glide is not read, so that press cannot turn the jump straight into one; the quake
    // is open from the start.
    if (PlayerState == "Jump" && !ReleasedKey) {
        if (input.XButton.Pressed) Enter(STATE(*this, StateQuake));
        return;
    }
    // Springs and panels take no buttons while they still hold him.
    if (PlayerState.IsAnyOf("Spring", "WideSpring", "JumpPanel", "RainbowRing") && LockControls) return;
    ReadGlideInput(input);
    if (input.XButton.Pressed) Enter(STATE(*this, StateQuake));
}

// A dive can be broken off only by what ReadGlideInput allows. After the landing buttons are
// ignored for 0.175 seconds; then A jumps and X starts a combo, which wins if both are pressed.
void Brakkus::ReadQuakeInput(const GameInput& input) {
    if (QuakeState == 0) {
        ReadGlideInput(input);
        return;
    }
    if (Since(QuakeLaunchTime) <= QuakeRecover) return;
    if (input.AButton.Pressed) Enter(STATE(*this, StateJump));
    if (input.XButton.Pressed) StartCombo();
}

// A missing source or a list that is too short gives silence, not an error. The combo counts its
// blows from 1, so it does not play entry 0 of PunchSounds.
void Brakkus::PlayAtShare(const List<Asset<AudioClip>>& clips, int index, float share) const {
    if (Audio && clips.HasIndex(index)) Audio->PlayOneShot(clips[index], share);
}

} // namespace game
