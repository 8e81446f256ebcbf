#include "engine/audio/AudioSource.h"
#include "game/characters/companion/nyra/Nyra.h"
#include "game/characters/companion/nyra/NyraEffects.h"
#include "game/characters/companion/nyra/NyraTuning.h"
#include "game/core/input/GameInput.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {

using namespace XJVLua::Nyra_Lua;

namespace {

constexpr float OnPose = 1.4f, OffPose = 2.3f; ///< seconds

/// The states of her own from which the spell's end strikes its pose. Others, such as a death, the goal, a talk or
/// a stage object's hold, keep what they are doing.
const StateSet PosesFrom{"Ground", "Brake", "Jump", "Air", "HammerAttack", "HammerJump", "AirHammerSpin"};

constexpr int SpellVoice = 8, SpellEndsVoice = 7;

} // namespace

void Nyra::ReadStealthRequest(const GameInput& input) {
    if (DisableStealth && input.YButton.Released) DisableStealth = false;
    if (EnableStealth || DisableStealth || !input.YButton.Pressed) return;
    if (!ShouldAlignOrFall(false) || IsSinking) return;
    StealthIsActive = true;
    Enter(STATE(*this, StateStealth));
}

void Nyra::StopStealthSounds() const {
    for (const Ref<AudioSource>& source : StealthSources) {
        if (source) source->Stop();
    }
}

// Runs every frame, paused or not, before the buttons.
void Nyra::UpdateStealth(const GameInput& input) {
    if (EnableStealth) {
        DisableStealth = true;
        if (Since(StealthTime) > c_stealth_limit) {
            EndInvisibility();
            StealthIsActive = false;
            DisableStealth = false;
            if (IsGrounded() && PosesFrom.Contains(PlayerState)) {
                PlayerVoice->PlayRandom(SpellEndsVoice, false, false);
                Enter(STATE(*this, StateStealth));
            }
        } else if (input.YButton.Pressed) {
            // The refusal stays, so that a new spell needs Y let go on the ground first.
            EndInvisibility();
        }
    }
    if (EnableStealth) {
        const Ref<AudioSource> start = StealthSources.OrNone(0), loop = StealthSources.OrNone(1);
        if (loop && (!start || !start->IsPlaying())) loop->Volume = 1;
    }
    ShowBody();
}

void Nyra::EndInvisibility() {
    EnableStealth = false;
    StopStealthSounds();
    if (NyraEffects) NyraEffects->CreateStealthOffFX();
}

void Nyra::ShowBody() {
    if (const auto body = RendererGroups.OrNone(0)) body->SetActive(!EnableStealth);
    if (const auto unseen = RendererGroups.OrNone(1)) unseen->SetActive(EnableStealth);
    IsVisible = !EnableStealth;
}

void Nyra::StateStealthStart() {
    PlayerState = "Stealth";
    StealthTimer = Now();
    if (!StealthIsActive) {
        StopStealthSounds();
        return;
    }
    const Ref<AudioSource> start = StealthSources.OrNone(0), loop = StealthSources.OrNone(1);
    if (loop) loop->Volume = 0;
    if (start) start->Play();
    if (loop) loop->Play();
    PlayerVoice->PlayRandom(SpellVoice, true, false);
    if (NyraEffects) NyraEffects->CreateStealthOnFX();
}

void Nyra::StateStealth() {
    PlayerState = "Stealth";
    PlayAnimation(StealthIsActive ? "Stealth On" : "Stealth Off", "On Stealth");
    LockControls = true;
    CurSpeed = 0;
    PoseMesh();
    AlignToGround();
    MoveAlongGround();
    if (Since(StealthTimer) <= (StealthIsActive ? OnPose : OffPose)) return;
    if (StealthIsActive) EnableStealth = true;
    StealthTime = Now();
    Enter(STATE(*this, StateGround));
}

} // namespace game
