#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// An upright rectangle; +y is up.
struct Area {
    Vector2 Low, High;

    constexpr Vector2 Size() const { return High - Low; }
    constexpr Vector2 Center() const { return (Low + High) / 2; }

    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    constexpr Vector2 At(Vector2 fraction) const { return Low + Scale(Size(), fraction); }
    constexpr Area Moved(Vector2 offset) const { return {Low + offset, High + offset}; }
    constexpr bool IsEmpty() const { return !(High.x > Low.x && High.y > Low.y); }
    constexpr bool Contains(Vector2 point) const {
        return point.x >= Low.x && point.x <= High.x && point.y >= Low.y && point.y <= High.y;
    }
};

} // namespace engine
