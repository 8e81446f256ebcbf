#pragma once

#include "game/Engine.h"

namespace game {

class PlayerBase;
class UI;

/// What the gauge shows beside its bar.
struct GaugeExtras {
    bool HasLevels = false; ///< takes the frame that has room for maturity and pips
    bool ShowsMaturity = false;
    int Pips = 0;
    std::optional<int> Gem; ///< the id of the selected gem, in a module that has gems
};

/// How one character's action gauge drains, refills and looks. A character opens its module by name, and gives its
/// rules through `PlayerBase::OwnGauge`; the HUD runs them while the open module is theirs. `MayRefill` is the common
/// condition of a refill.
struct GaugeRules {
    const char* Module = "";

    /// Once a frame, after the gauge has been clamped and drawn.
    void (*Run)(UI& hud) = [](UI&) {};
    GaugeExtras (*Extras)(const UI& hud) = [](const UI&) { return GaugeExtras{}; };

    /// What an energy pickup gives besides gauge.
    void (*AddEnergy)(UI& hud, bool replenish) = [](UI&, bool) {};

    /// Those that the player gives for `module`, or rules that do nothing.
    static const GaugeRules& Of(const PlayerBase* player, Name module);

    static bool MayRefill(const PlayerBase& player);
};

} // namespace game
