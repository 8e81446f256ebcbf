#include "game/characters/lead/VarkoNew.h"
#include "game/characters/lead/VarkoTuning.h"
#include "game/core/flow/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/ui/gauge/GaugeDisplay.h"
#include "game/ui/gauge/GaugeRules.h"

namespace game {
namespace {

// Gems drain the gauge, and mature into levels.

using XJVLua::Varko_New_Lua::TopGemLevel;

constexpr float MaturityPerPickup = 33.35f; ///< three of them make a level
constexpr float MaturityPerItem = 100;

/// The share of the yellow gem's cost that its shield takes each second.
constexpr XJVLua::Varko_New_Lua::ByLevel YellowDrain{0.3f, 0.15f, 0};

/// 0 for no gem, and for an id that is no gem's.
int SelectedGem(const UI& hud) {
    const int id = hud.PM->varko->GemSelector;
    return hud.GemDisplay.HasIndex(id) && hud.ActiveGemLevel.HasIndex(id) ? id : 0;
}

void DrainForGemPowers(UI& hud, const VarkoNew& varko, int level) {
    using namespace XJVLua::Varko_New_Lua;
    const auto tier = static_cast<std::size_t>(Clamp(level, 0, TopGemLevel));
    // The red gem slows the game's time, so it is paid for in real time.
    if (varko.UsingRedGem && !GameManager::IsPaused()) hud.DrainActionGauge(c_red * CostScaleA[tier], true, true);
    if (varko.UsingYellowGem) hud.DrainActionGauge(c_yellow * YellowDrain[tier], true);
    if (varko.UsingPurpleGem) hud.DrainActionGauge(c_purple * CostScaleB[tier], true);
}

void MatureGem(UI& hud, int gem) {
    for (int& level : hud.ActiveGemLevel) level = Clamp(level, 0, TopGemLevel);
    for (float& maturity : hud.GemDisplay) maturity = Clamp(maturity, 0.0f, hud.MaxActionGauge);

    int& level = hud.ActiveGemLevel[gem];
    if (level == TopGemLevel || hud.MaxActionGauge <= 0 || hud.GemDisplay[gem] < hud.MaxActionGauge) return;
    if (++level < TopGemLevel) hud.GemDisplay[gem] = 0;
    hud.Gauge->PlayLevelUp(*hud.PM->Base);
}

void RunLeadGauge(UI& hud) {
    const VarkoNew& varko = *hud.PM->varko;
    const int gem = SelectedGem(hud);
    const bool isBusy = varko.UsingGreenGem || varko.UsingBlueGem || varko.UsingWhiteGem || varko.UsingYellowGem;
    hud.ReplenishActionGauge(GaugeRules::MayRefill(varko) && !isBusy && gem != 0);
    DrainForGemPowers(hud, varko, hud.ActiveGemLevel[gem]);
    hud.MaturityDisplay = hud.GemDisplay[gem];
    hud.GemLevel = hud.ActiveGemLevel[gem];
    MatureGem(hud, gem);
}

GaugeExtras LeadExtras(const UI& hud) {
    const int gem = SelectedGem(hud);
    return {.HasLevels = true, .ShowsMaturity = gem != 0, .Pips = gem != 0 ? hud.GemLevel + 1 : 0, .Gem = gem};
}

void AddLeadEnergy(UI& hud, bool replenish) {
    if (const int gem = SelectedGem(hud)) hud.GemDisplay[gem] += replenish ? MaturityPerItem : MaturityPerPickup;
}

constexpr GaugeRules LeadGauge{XJVLua::Varko_New_Lua::GaugeModule, RunLeadGauge, LeadExtras, AddLeadEnergy};

} // namespace

const GaugeRules* VarkoNew::OwnGauge() const { return &LeadGauge; }

} // namespace game
