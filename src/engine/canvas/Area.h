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

    /// Smaller by that much on each side.
    constexpr Area Inset(Vector2 margin) const { return {Low + margin, High - margin}; }

    /// The largest area of that shape that lies in the middle of this one.
    constexpr Area Fitted(Vector2 shape) const {
        if (!(shape.x > 0 && shape.y > 0)) return {};
        const Vector2 half = shape * Min(Size().x / shape.x, Size().y / shape.y) / 2;
        return {Center() - half, Center() + half};
    }

    constexpr bool IsEmpty() const { return !(High.x > Low.x && High.y > Low.y); }
    constexpr bool Contains(Vector2 point) const {
        return point.x >= Low.x && point.x <= High.x && point.y >= Low.y && point.y <= High.y;
    }
};

} // namespace engine
