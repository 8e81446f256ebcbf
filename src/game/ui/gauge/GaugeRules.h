#pragma once

#include "game/Engine.h"

namespace game {

class UI;

/// What the gauge shows beside its bar.
struct GaugeExtras {
    bool HasLevels = false; ///< takes the frame that has room for maturity and pips
    bool ShowsMaturity = false;
    int Pips = 0;
    std::optional<int> Gem; ///< the id of the selected gem, in a module that has gems
};

/// How one character's action gauge drains, refills and looks. A character picks its module by name when it opens
/// the gauge; a new character adds a row to the table in GaugeRules.cpp.
struct GaugeRules {
    const char* Module = "";

    /// Once a frame, after the gauge has been clamped and drawn.
    void (*Run)(UI& hud) = [](UI&) {};
    GaugeExtras (*Extras)(const UI& hud) = [](const UI&) { return GaugeExtras{}; };

    /// What an energy pickup gives besides gauge.
    void (*AddEnergy)(UI& hud, bool replenish) = [](UI&, bool) {};

    /// A name without a module gets rules that do nothing.
    static const GaugeRules& Of(Name module);
};

} // namespace game
