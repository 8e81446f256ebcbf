/*
 * Matches the open gauge module to the player's own rules, falling back to rules that do nothing.
 */
#include "game/ui/gauge/GaugeRules.h"

#include "game/player/PlayerBase.h"

namespace game {
namespace {

// Has static storage, so the reference that `Of` returns stays valid.
constexpr GaugeRules NoRules;

} // namespace

const GaugeRules& GaugeRules::Of(const PlayerBase* player, Name module) {
    const GaugeRules* own = player ? player->OwnGauge() : nullptr;
    return own && !module.IsEmpty() && module == own->Module ? *own : NoRules;
}

bool GaugeRules::MayRefill(const PlayerBase& player) { return player.GetState() != "Result" && !player.IsSinking; }

} // namespace game
