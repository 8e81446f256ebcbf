/*
 * Drains the action gauge while the shield is up, and otherwise lets it refill when the common
 * rule allows it and he is grounded.
 */
#include "game/characters/princess/Princess.h"
#include "game/characters/princess/PrincessTuning.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/ui/gauge/GaugeRules.h"

namespace game {
namespace {

/// The shield drains the gauge, which refills on firm ground.
void RunPrincessGauge(UI& hud) {
    Princess& princess = *hud.PM->princess;
    // A full gauge lasts (100 - 10) / 12 = 7.5 seconds after the start cost.
    if (princess.UsingShield) hud.DrainActionGauge(XJVLua::Princess_Lua::c_gauge_barrier, true);
    else hud.ReplenishActionGauge(GaugeRules::MayRefill(princess) && princess.IsGrounded());
}

constexpr GaugeRules PrincessGauge{XJVLua::Princess_Lua::GaugeModule, RunPrincessGauge};

} // namespace

const GaugeRules* Princess::OwnGauge() const { return &PrincessGauge; }

} // namespace game
