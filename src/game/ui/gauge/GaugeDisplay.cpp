/*
 * Draws the action gauge from the HUD's values and the extras of the open module, and plays the
 * cues for a full gauge and a new level. `Show` needs the HUD's `PM` to be set, since the full cue
 * sounds through the player.
 */
#include "game/ui/gauge/GaugeDisplay.h"

#include "game/core/audio/Sounds.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"

namespace game {
namespace {

constexpr float LevelUpVolume = 1.0f / 3;

} // namespace

ENGINE_REGISTER(GaugeDisplay);

void GaugeDisplay::Register(ClassTable<GaugeDisplay>& table) {
    table.Field("ActionGauge", &GaugeDisplay::ActionGauge);
    table.Field("GaugeBase", &GaugeDisplay::GaugeBase);
    table.Field("GaugeType", &GaugeDisplay::GaugeType);
    table.Field("maturityGauge", &GaugeDisplay::maturityGauge);
    table.Field("LevelIndicator", &GaugeDisplay::LevelIndicator);
    table.Field("FullGaugeAnimator", &GaugeDisplay::FullGaugeAnimator);
    table.Field("levelUpAnimation", &GaugeDisplay::levelUpAnimation);
    table.Field("actionGaugeMax", &GaugeDisplay::actionGaugeMax);
    table.Field("LevelUpSound", &GaugeDisplay::LevelUpSound);
}

void GaugeDisplay::Show(const UI& hud, const GaugeExtras& extras) {
    ActionGauge->SetValue(FillShare(hud.ActionDisplay, hud.MaxActionGauge));
    // `FillShare` clamps, so the exact comparison holds: 120 of 100 gives 1, 99 of 100 does not. A
    // capacity of 0 never counts as full.
    CueFullGauge(ActionGauge->Value() == 1, *hud.PM->Base);
    GaugeBase->Sprite = GaugeType[extras.HasLevels ? 0 : 1];
    maturityGauge->SetEnabled(extras.ShowsMaturity);
    maturityGauge->FillAmount = FillShare(hud.MaturityDisplay, hud.MaxActionGauge);
    // With 2 pips, indicators 0 and 1 light up and the rest go dark.
    for (int pip = 0; pip < LevelIndicator.Count(); ++pip) LevelIndicator[pip]->SetEnabled(pip < extras.Pips);
}

void GaugeDisplay::CueFullGauge(bool isFull, const PlayerBase& player) {
    // `Show` passes the state on every call; only a change gets through, so the triggers and the
    // sound do not repeat while the gauge stays full.
    if (isFull == PlayActionGaugeMaxSound) return;
    PlayActionGaugeMaxSound = isFull;
    FullGaugeAnimator->SetTrigger(isFull ? "On Full" : "On Not Full");
    if (isFull) player.PlaySound(actionGaugeMax);
}

void GaugeDisplay::PlayLevelUp(const PlayerBase& player) {
    PlayOn(*player.Audio, LevelUpSound, LevelUpVolume);
    levelUpAnimation->Play();
}

} // namespace game
