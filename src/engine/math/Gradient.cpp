/*
 * Blends the two keys around a time and holds the end colours outside them; where keys share a
 * time, the last one counts.
 */
#include "engine/math/Gradient.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) return Color::White;
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    const Key& previous = *std::prev(next);
    return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

} // namespace engine
