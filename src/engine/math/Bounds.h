/*
 * A box grows from an inverted, infinite start: Include widens it with per-axis minima and maxima,
 * and the queries check IsEmpty before using the ends. Transformed rebuilds an axis-aligned box
 * from a moved centre and new half sizes.
 */
#pragma once

#include "engine/math/Matrix4.h"

namespace engine {

/// An axis-aligned box. Starts empty.
struct Bounds {
    Vector3 Low{Infinity, Infinity, Infinity};
    Vector3 High{-Infinity, -Infinity, -Infinity};

    static constexpr Bounds Around(Vector3 center, Vector3 extents) { return {center - extents, center + extents}; }

    constexpr bool IsEmpty() const { return Low.x > High.x; }
    // The check matters: infinity plus minus infinity is not a number.
    constexpr Vector3 Center() const { return IsEmpty() ? Vector3::Zero : (Low + High) / 2; }
    constexpr Vector3 Size() const { return IsEmpty() ? Vector3::Zero : High - Low; }
    constexpr Vector3 Extents() const { return Size() / 2; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Min(Max(point, Low), High); }
    constexpr bool Contains(Vector3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }

    constexpr void Include(Vector3 point) { *this = {Min(Low, point), Max(High, point)}; }
    constexpr void Include(const Bounds& other) { *this = {Min(Low, other.Low), Max(High, other.High)}; }

    /// The box around this one after a transformation.
    Bounds Transformed(const Matrix4& matrix) const {
        // An empty box reports a zero centre and size, so it would otherwise become a point at the
        // translation.
        if (IsEmpty()) return {};
        const Vector3 e = Extents();
        // Absolute columns give the reach along each world axis, whatever the signs. Half sizes of
        // 1 turned 45 degrees about y reach about 1.41 in x and z.
        return Around(matrix.TransformPoint(Center()),
                      Abs(matrix.Column(0)) * e.x + Abs(matrix.Column(1)) * e.y + Abs(matrix.Column(2)) * e.z);
    }
};

} // namespace engine
