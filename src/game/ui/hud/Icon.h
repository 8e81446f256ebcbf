#pragma once

#include "game/Engine.h"

namespace game {

/// A button that a hint speaks of.
struct Icon {
    ENGINE_NESTED_ENUM(Type, None, A, B, X, Y, RT, LT)

    Type Button = Type::None;

    /// The markup of its glyph, in the style of the chosen text box. `None` gives "$".
    std::string ButtonText() const;

    /// The text with the name of a key in place of each glyph.
    static std::string WithKeyNames(std::string text);

    static void Register(ClassTable<Icon>& table) { table.Field("Button", &Icon::Button); }
};

} // namespace game
