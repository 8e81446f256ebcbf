/*
 * Gives the markup of a button's glyph, and replaces such markup in a text with key names. Both
 * take the markup from the current TextBoxType, so WithKeyNames finds just the glyphs written in
 * the style that is set when it runs.
 */
#include "game/ui/hud/Icon.h"

#include "engine/input/Input.h"
#include "game/core/helpers/Helper.h"
#include "game/core/options/Settings.h"

namespace game {
namespace {

struct Glyph {
    std::string_view Picture;
    std::string_view Letter;
    std::string_view Input;

    std::string_view Markup() const { return Settings::Options().TextBoxType == 0 ? Picture : Letter; }
};

/// In the order of `Icon::Type`, without `None`.
constexpr std::array<Glyph, 6> Glyphs{{
    {"<sprite=0>", "<color=#28DD00>A</color>", "Button A"},
    {"<sprite=1>", "<color=#DA0008>B</color>", "Button B"},
    {"<sprite=2>", "<color=#0020DD>X</color>", "Button X"},
    {"<sprite=3>", "<color=#FFC000>Y</color>", "Button Y"},
    {"<sprite=4>", "<color=#FFC000>R</color>", "Right Trigger"},
    {"<sprite=5>", "<color=#FFC000>L</color>", "Left Trigger"},
}};

constexpr std::string_view StickPicture = "<sprite=8>";

// For a stick axis, the sign of the value picks the direction whose key is named.
std::string KeyCap(std::string_view input, float value = 1) {
    return Format("<color=#FFB428>[{}]</color>", KeyName(Inputs().KeyFor(input, value)));
}

} // namespace

std::string Icon::ButtonText() const {
    // None has no glyph, so A, the type after it, is at index 0.
    return std::string(Button == Type::None ? "$" : Glyphs.at(static_cast<std::size_t>(Button) - 1).Markup());
}

std::string Icon::WithKeyNames(std::string text) {
    for (const Glyph& glyph : Glyphs) text = Helper::Replaced(text, glyph.Markup(), KeyCap(glyph.Input));
    const std::string stickKeys =
        KeyCap("Left Stick Y") + KeyCap("Left Stick X", -1) + KeyCap("Left Stick Y", -1) + KeyCap("Left Stick X");
    // The stick has a picture but no letter form, so it is replaced in either style.
    return Helper::Replaced(text, StickPicture, stickKeys);
}

} // namespace game
