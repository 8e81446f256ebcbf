/*
 * Keys and mouse buttons share one range of numbers, and names are looked up in a small table for
 * the buttons and in SDL for the rest.
 */
#include "engine/input/Key.h"

#include <SDL_keyboard.h>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> MouseButtonNames{"", "Mouse Left", "Mouse Middle", "Mouse Right"};

// `Input` sizes its key arrays by `KeyCount`, so each scancode must fit, and the button names must
// end just where the keyboard's codes begin.
static_assert(KeyCount == SDL_NUM_SCANCODES && MouseButtonNames.size() == SDL_SCANCODE_A);

} // namespace

std::optional<Key> ParseKey(std::string_view name) {
    // An empty name would otherwise match the table's first entry and come back as `Key::None`.
    if (name.empty()) return std::nullopt;
    const auto button = std::ranges::find(MouseButtonNames, name);
    if (button != MouseButtonNames.end()) return static_cast<Key>(button - MouseButtonNames.begin());
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

std::string_view KeyName(Key key) {
    const auto number = static_cast<std::size_t>(key);
    if (number < MouseButtonNames.size()) return MouseButtonNames[number];
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(number));
}

void Decode(const Data& data, Key& value) {
    const auto key = ParseKey(data.Text());
    if (!key) data.Fail("no such key: " + data.Text());
    value = *key;
}

} // namespace engine
