#include "game/characters/metal/MetalVarko.h"
#include "game/characters/metal/MetalVarkoTuning.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/ui/gauge/GaugeRules.h"

namespace game {
namespace {

/// The boost drains a full gauge in `c_boost_deplete` seconds; it refills otherwise.
void RunMetalGauge(UI& hud) {
    using namespace XJVLua::Metal_Varko_Lua;
    if (hud.PM->Base->GetState() == "Boost") hud.DrainActionGauge(c_gauge_max / c_boost_deplete, true);
    else hud.ReplenishActionGauge(GaugeRules::MayRefill(*hud.PM->Base));
}

constexpr GaugeRules MetalGauge{XJVLua::Metal_Varko_Lua::GaugeModule, RunMetalGauge};

} // namespace

const GaugeRules* MetalVarko::OwnGauge() const { return &MetalGauge; }

} // namespace game
