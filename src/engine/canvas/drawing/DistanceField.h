#pragma once

#include "engine/render/Image.h"

#include <span>

namespace engine {

/// A straight piece of a shape's closed outlines, in pixels.
struct OutlineEdge {
    Vector2 From, To;
};

/// An image whose every channel tells how far a pixel lies from the outline: a half on it, rising to 1 at `spread`
/// pixels inside and falling to 0 as far outside.
Image DistanceField(std::span<const OutlineEdge> outline, PixelSize size, float spread);

} // namespace engine
