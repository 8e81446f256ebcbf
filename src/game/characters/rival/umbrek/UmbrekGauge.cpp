#include "game/characters/rival/umbrek/Umbrek.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/ui/gauge/GaugeRules.h"

namespace game {
namespace {

using namespace XJVLua::Umbrek_Lua;

constexpr float MaturityPerPickup = 33.35f; ///< three of them ripen a level

/// The boost burns the gauge by its level, but not during the blast; nothing refills it but pickups.
void RunUmbrekGauge(UI& hud) {
    const Umbrek& umbrek = *hud.PM->umbrek;
    hud.MaturityDisplay = hud.ChaosMaturityDisplay;
    if (umbrek.GetState() == "ChaosBlast") return;
    const int level = umbrek.EnableChaosBoost ? Clamp(umbrek.ChaosBoostLevel, 1, c_level_max) : 0;
    hud.DrainActionGauge(c_gauge_consumption[static_cast<std::size_t>(level)], true);
}

GaugeExtras UmbrekExtras(const UI& hud) {
    return {.HasLevels = true, .ShowsMaturity = true, .Pips = hud.PM->umbrek->ChaosBoostLevel};
}

void AddUmbrekEnergy(UI& hud, bool /*replenish*/) {
    if (hud.PM->umbrek->EnableChaosBoost) hud.ChaosMaturityDisplay += MaturityPerPickup;
}

constexpr GaugeRules UmbrekGauge{GaugeModule, RunUmbrekGauge, UmbrekExtras, AddUmbrekEnergy};

} // namespace

const GaugeRules* Umbrek::OwnGauge() const { return &UmbrekGauge; }

} // namespace game
