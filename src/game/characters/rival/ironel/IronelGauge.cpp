#include "game/characters/rival/ironel/Ironel.h"
#include "game/characters/rival/ironel/IronelTuning.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/ui/gauge/GaugeRules.h"

namespace game {
namespace {

using namespace XJVLua::Ironel_Lua;

constexpr float HoverSeconds = 6; ///< of a full gauge

/// Only the hover drains the gauge; it refills on the ground, once it has rested.
void RunIronelGauge(UI& hud) {
    Ironel& ironel = *hud.PM->ironel;
    const bool isHovering = ironel.GetState() == "Hover";
    if (isHovering || !ironel.IsGrounded()) {
        hud.GaugeWaitToRefill = Now();
        if (isHovering) hud.DrainActionGauge(c_gauge_max / HoverSeconds, true);
    } else {
        hud.ReplenishActionGauge(GaugeRules::MayRefill(ironel));
    }
}

constexpr GaugeRules IronelGauge{GaugeModule, RunIronelGauge};

} // namespace

const GaugeRules* Ironel::OwnGauge() const { return &IronelGauge; }

} // namespace game
