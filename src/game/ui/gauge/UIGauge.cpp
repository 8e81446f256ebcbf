/*
 * Runs the UI's action gauge: it opens and closes it, drains and refills its energy, and hands the
 * selected gem to the gem panel. Whatever depends on the character is asked of GaugeRules, looked
 * up from the player and GaugeModule at each use. The methods that change ActionDisplay do so
 * without limits, and RunGauge brings it back into range before drawing.
 */
#include "game/core/touch/ActionPanel.h"
#include "game/player/CommonTuning.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/ui/gauge/GaugeDisplay.h"
#include "game/ui/gauge/GemPanel.h"

namespace game {
namespace {

constexpr float EnergyPerPickup = 10;

} // namespace

void UI::OpenGauge(Name moduleType, float maxGauge, float healAmount, float healDelay) {
    UseGauge = true;
    GaugeModule = moduleType;
    MaxActionGauge = maxGauge;
    GaugeHeal = healAmount;
    GaugeHealDelay = healDelay;
    FitTouchOverlayToGauge();
}

void UI::CloseGauge() {
    UseGauge = false;
    GaugeModule = {};
    MaxActionGauge = GaugeHeal = GaugeHealDelay = 0;
    ActionPanel::Hide();
    FitTouchOverlayToGauge();
}

void UI::FitTouchOverlayToGauge() {
    if (PM) ActionPanel::FitToCharacter(*PM->Base);
}

void UI::DrainActionGauge(float amount, bool useTime, bool timeIsUnscaled) {
    // With useTime the amount is a rate per second, otherwise a cost taken at once.
    if (useTime) amount *= timeIsUnscaled ? UnscaledDeltaTime() : DeltaTime();
    ActionDisplay -= amount;
    // Each drain restarts the wait, so refilling needs GaugeHealDelay seconds without one.
    GaugeWaitToRefill = Now();
}

void UI::ReplenishActionGauge(bool conditions) {
    if (conditions && Since(GaugeWaitToRefill) > GaugeHealDelay && ActionDisplay < MaxActionGauge) {
        ActionDisplay += GaugeHeal * DeltaTime();
    }
}

void UI::AddChaosDriveEnergy(bool replenish) {
    ActionDisplay += replenish ? XJVLua::Common::c_gauge_up : EnergyPerPickup;
    GaugeRules::Of(PM ? PM->Base.Get() : nullptr, GaugeModule).AddEnergy(*this, replenish);
}

void UI::RunGauge() {
    const bool isRunning = UseGauge && PM;
    Gauge->Object().SetActive(isRunning);
    // Passing no gem also hides the gem picture and closes an open gem row.
    if (!isRunning) return Gems->Update(std::nullopt);

    const GaugeRules& rules = GaugeRules::Of(PM->Base.Get(), GaugeModule);
    const GaugeExtras extras = rules.Extras(*this);
    ActionDisplay = Clamp(ActionDisplay, 0.0f, MaxActionGauge);
    MaturityDisplay = Clamp(MaturityDisplay, 0.0f, MaxActionGauge);
    Gauge->Show(*this, extras);
    Gems->Update(extras.Gem);
    // Run comes after drawing, so what it changes in the UI is clamped and shown on the next call.
    rules.Run(*this);
}

void UI::UpdateGemPanel(const GameData::StoryData& storyData) {
    if (storyData.ObtainedGems->Count() > 1) {
        // Gem ids start at 1, so the fallback 0 makes both calls below do nothing.
        const int gem = GaugeRules::Of(PM ? PM->Base.Get() : nullptr, GaugeModule).Extras(*this).Gem.value_or(0);
        Gems->FillSlot(gem);
        Gems->Celebrate(gem);
    }
    TriggerGemPanel();
}

void UI::TriggerGemPanel() { Gems->Trigger(); }

} // namespace game
