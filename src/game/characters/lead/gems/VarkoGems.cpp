/*
 * Keeps track of the selected gem and its level, and reads the powers that last while the trigger
 * is held or a timer runs. GemSelector holds the chosen id and ObtainedGemIndex its place in the
 * story's list; UpdatePowers passes the id on to ActiveGem, which each gem's Read method tests.
 * The Read methods raise and drop the Using flags, and UpdatePowers turns these into body size,
 * visibility and camera slowdown. Gauge and gem levels live in the HUD.
 */
#include "engine/animation/Animator.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/characters/lead/effects/VarkoEffects.h"
#include "game/core/audio/Sounds.h"
#include "game/core/flow/GameManager.h"
#include "game/core/input/GameInput.h"
#include "game/effects/camera/CameraEffects.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Varko_New_Lua;

namespace {

constexpr float ShrinkRate = 5; ///< per second

/// The story record shares its list with every copy, so the reference outlives the copy.
const List<int>& ObtainedGems() { return *GameManager::Instance()->GetStoryData().ObtainedGems; }

} // namespace

// Clamped because the result indexes the ByLevel tables, and the levels may come from restored
// data.
int VarkoNew::GemLevel() const { return Clamp(HUD->ActiveGemLevel.OrNone(GemSelector), 0, TopGemLevel); }

float VarkoNew::AtLevel(const ByLevel& values) const { return values[static_cast<std::size_t>(GemLevel())]; }

float VarkoNew::Gauge() const { return HUD->ActionDisplay; }

void VarkoNew::SelectGem(int id) {
    const List<int>& gems = ObtainedGems();
    const auto found = std::find(gems.begin(), gems.end(), id);
    // An id that has not been obtained leaves the selection as it was. Otherwise id and index
    // change together, so that the next D-pad step starts from the right place.
    if (found == gems.end()) return;
    GemSelector = id;
    ObtainedGemIndex = static_cast<int>(found - gems.begin());
}

void VarkoNew::SetStoredAttributes() {
    const auto game = GameManager::Instance();
    // Clearing the request while testing it makes each request restore the stored values once.
    if (!std::exchange(game->StorePlayerAttribute, false)) return;
    for (const PlayerAttributesData& stored : game->StoredPlayerVars) Restore(stored);
}

void VarkoNew::Restore(const PlayerAttributesData& stored) {
    if (stored.VarName == CarriedVar::Levels) {
        HUD->ActiveGemLevel = stored.VarIntArray;
    } else if (stored.VarName == CarriedVar::Maturity) {
        HUD->GemDisplay = stored.VarFloatArray;
    } else if (stored.VarName == CarriedVar::General) {
        HUD->ActionDisplay = stored.VarFloat;
        SelectGem(stored.VarInt);
        IsSuper = stored.VarBool;
    }
}

void VarkoNew::UpdatePowers() {
    const Vector3 size = Vector3::One * (UsingPurpleGem ? AtLevel(ShrunkScale) : 1);
    // Each frame closes part of the remaining gap: at 0.02 seconds a frame, 5 * 0.02 = a tenth of
    // it. Growing back works the same way.
    BodyTransform->SetLocalScale(Lerp(BodyTransform->LocalScale(), size, ShrinkRate * DeltaTime()));
    CameraFX->IsOnSlowdown = UsingRedGem;
    // At level 0 the character shrinks but can still be seen; higher levels hide him too.
    IsVisible = !UsingPurpleGem || GemLevel() == 0;
    LockSink = UsingYellowGem;
    ActiveGem = static_cast<Gem>(GemSelector);
    CanSink = !IsSuper;
    FadeVolume(*SuperAuraSource, IsSuper ? SuperAura::Volume : 0, SuperAura::FadeRate);
}

// Both powers last only while the trigger is held, so they end here instead of waiting for a
// release that might go unread.
void VarkoNew::OnInputBlocked() { UsingRedGem = UsingPurpleGem = false; }

void VarkoNew::ReadGemSelection(const GameInput& input) {
    const List<int>& gems = ObtainedGems();
    if (UsingGreenGem || UsingSkyGem || UsingWhiteGem || IsSuper || gems.Count() <= 1) return;

    // Remembers whether the D-pad was already pushed, so holding it moves the selection by one gem
    // only.
    const bool wasUsingDPad = std::exchange(UsingDPad, input.DPad.X != 0);
    if (!UsingDPad || wasUsingDPad) return;
    PlaySound(GemChange);
    // Adding the count keeps the left operand of % from going negative: with 3 gems, a step left
    // from index 0 gives (0 + 3 - 1) % 3 = 2.
    ObtainedGemIndex = (ObtainedGemIndex + gems.Count() + (input.DPad.X > 0 ? 1 : -1)) % gems.Count();
    GemSelector = gems[ObtainedGemIndex];
    HUD->TriggerGemPanel();
}

void VarkoNew::ReadGemPowers(const GameInput& input) {
    ReadGreenGem(input);
    ReadRedGem(input);
    ReadBlueGem(input);
    ReadSkyGem(input);
    ReadYellowGem(input);
    ReadPurpleGem(input);
    // Must come before ReadWhiteGem, whose charge from a jump or a launch requires a JumpLimit of
    // 0.
    if (IsGrounded() || PlayerState.IsAnyOf("Grinding", "Rope", "Hold")) JumpLimit = 0;
    ReadWhiteGem(input);
    ReadRainbowGem(input);
}

void VarkoNew::ReadRedGem(const GameInput& input) {
    const bool isArmed = ActiveGem == Gem::Red;
    // The cost is only a threshold here; this method drains nothing.
    if (isArmed && !IsInScriptedState() && input.RightTrigger.Pressed && Gauge() > c_red * AtLevel(CostScaleA)) {
        UsingRedGem = true;
        VarkoEffects->CreateSlowdownFX(GemLevel());
    }
    if (!isArmed || Gauge() <= 0 || input.RightTrigger.Released) UsingRedGem = false;
}

void VarkoNew::ReadBlueGem(const GameInput& input) {
    if (ActiveGem != Gem::Blue || PlayerState != "Ground" || FrontalCollision) {
        UsingBlueGem = false;
        return;
    }
    const float cost = c_blue * AtLevel(CostScaleA);
    if (!LockControls && input.RightTrigger.Pressed && !UsingBlueGem && Gauge() >= cost) {
        UsingBlueGem = true;
        MachTimer = Now();
        Animator->SetTrigger("Additive Idle");
        VarkoEffects->CreateMachSpeedFX(GemLevel());
        HUD->DrainActionGauge(cost);
    }
    // The boost runs on its own timer, so letting go of the trigger does not end it.
    if (Since(MachTimer) > c_custom_action_machspeed_time) UsingBlueGem = false;
}

void VarkoNew::ReadPurpleGem(const GameInput& input) {
    const bool isArmed = ActiveGem == Gem::Purple;
    // These conditions hold back only a new shrink. One that is under way goes on through locked
    // controls or a pull.
    const bool isFree = !LockControls && PlayerState != "GunDriveMove";
    if (isArmed && isFree && input.RightTrigger.Pressed && Gauge() > c_purple * AtLevel(CostScaleB)) {
        UsingPurpleGem = true;
        VarkoEffects->CreateScaleFX();
    }
    if (!isArmed || Gauge() <= 0 || input.RightTrigger.Released) UsingPurpleGem = false;
}

} // namespace game
