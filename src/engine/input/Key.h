#pragma once

#include "engine/data/Data.h"

#include <optional>

namespace engine {

/// A key by its place on a US keyboard (its USB usage number), whatever the layout. Only keys that code asks for
/// are listed; data and scripts can name any.
enum class Key {
    None = 0,
    MouseLeft = 1, ///< no keyboard uses the numbers below 4
    MouseMiddle = 2,
    MouseRight = 3,
    A = 4,
    D = 7,
    K = 14,
    L = 15,
    S = 22,
    W = 26,
    Return = 40,
    Escape = 41,
    Space = 44,
    F9 = 66,
    LeftShift = 225,
};

inline constexpr int KeyCount = 512;

/// Reads a name such as "L", "F9", "Space", "Left Shift" or "Mouse Left".
std::optional<Key> ParseKey(std::string_view name);

/// Empty for a key without a name.
std::string_view KeyName(Key key);

void Decode(const Data& data, Key& value);

} // namespace engine
