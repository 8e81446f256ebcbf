#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

#include <array>
#include <variant>

namespace engine {

/// The named inputs. Axes run from -1 to 1, positive to the right and up; buttons are 0 or 1.
inline constexpr std::array<std::string_view, 18> InputNames{
    "Left Stick X", "Left Stick Y",  "Right Stick X", "Right Stick Y", "D-Pad X",           "D-Pad Y",
    "Button A",     "Button B",      "Button X",      "Button Y",      "Left Bumper",       "Right Bumper",
    "Left Trigger", "Right Trigger", "Start",         "Back",          "Left Stick Button", "Right Stick Button"};
inline constexpr int InputCount = InputNames.size();

/// The place of a name in `InputNames`. Throws for any other name.
int InputIndex(std::string_view name);

inline constexpr int FingerCount = 11;
inline constexpr int MouseFinger = FingerCount - 1;

struct NamedChange {
    int Index = 0;
    float Value = 0;
};

struct KeyChange {
    Key Which = Key::None;
    bool IsDown = false;
};

struct TouchChange {
    int Finger = 0;
    std::optional<Vector2> Place; ///< fractions of the screen from its bottom left; none lifts the finger
};

struct MouseMove {
    Vector2 Distance;
};

/// One thing that the player did. Devices, scripts and tests all speak in these.
using InputChange = std::variant<NamedChange, KeyChange, TouchChange, MouseMove>;

/// Reads "Button A=1", "Key L=0", "Touch 0=0.9,0.2", "Touch 0=up" or "Mouse=3,-1". Throws a `DataError`.
InputChange ParseInputChange(std::string_view text);

/// The text that reads back as exactly this change.
std::string Describe(const InputChange& change);

} // namespace engine
