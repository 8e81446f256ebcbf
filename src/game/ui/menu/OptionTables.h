#pragma once

#include "game/ui/menu/MenuPanel.h"
#include "game/ui/menu/OptionRow.h"

namespace game {

struct OptionTable {
    std::span<const OptionRow> Rows;
    std::string_view SavedNotice;

    /// Throws for a page that holds no options.
    static OptionTable Of(MenuPage page);
};

// The rows that do more than edit their option.
inline constexpr int GameRoomStyleRow = 8;
inline constexpr int GameRoomTestStageRow = 9;
inline constexpr int StyleLoadingScreenRow = 4;
inline constexpr int StylePresetRow = 5;

} // namespace game
