#pragma once

#include "engine/math/Vector.h"

namespace engine {

struct PixelSize {
    int Width = 0, Height = 0;

    constexpr Vector2 AsVector() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }
    constexpr float Aspect() const { return Height > 0 ? AsVector().x / AsVector().y : 1; }

    /// Rounds down, but never to nothing.
    constexpr PixelSize operator/(int divisor) const { return {Max(Width / divisor, 1), Max(Height / divisor, 1)}; }
    constexpr bool operator==(const PixelSize&) const = default;
};

/// The size of the picture, with or without a window: `Service<Screen>()`.
struct Screen {
    PixelSize Window{1280, 720};

    /// The scene is drawn at this fraction of the window's size and scaled up: 2 is half resolution.
    int Divisor = 1;

    /// Whether the frame being run ends in a picture. What is drawn off the screen for the picture alone waits for
    /// a frame that has one: a headless run draws only some of its frames, or none.
    bool IsDrawn = true;

    /// The size drawn at. Screen points count its pixels from the bottom left.
    PixelSize Size() const { return Window / Max(Divisor, 1); }
};

} // namespace engine
