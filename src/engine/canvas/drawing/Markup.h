#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

/// One character or inline sprite of a text.
struct Symbol {
    char32_t Character = 0; ///< 0 for a sprite
    int Sprite = -1;
    std::optional<Color> Tint; ///< from the innermost colour tag
};

/// Reads UTF-8 with `<sprite=N>` and `<color=#RRGGBB>` ... `</color>` into `symbols`. Anything else in angle brackets
/// is ordinary text.
void ReadMarkup(std::string_view text, std::vector<Symbol>& symbols);

} // namespace engine
