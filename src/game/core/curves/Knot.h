#pragma once

#include "game/Engine.h"

namespace game {

/// A point of a Bezier curve with its two handles, all in the curve's local space.
struct Knot {
    /// How editing keeps the handles: as they are, in one line, pointing at the neighbours, or both of those.
    ENGINE_NESTED_ENUM(HandleType, Free, Aligned, Broken, Auto)

    Vector3 position;
    Vector3 ctrl1; ///< shapes the segment that ends here
    Vector3 ctrl2; ///< shapes the segment that starts here
    HandleType type = HandleType::Free;
};

/// A record of the fields. A handle that is left out lies on the knot.
void Decode(const Data& data, Knot& knot);

/// One cubic Bezier segment, over a parameter from 0 to 1.
struct CubicSegment {
    Vector3 Start, StartHandle, EndHandle, End;

    Vector3 Point(float v) const;
    Vector3 Derivative(float v) const;
};

/// A place on a chain of segments.
struct SegmentPlace {
    int Index = 0;
    float Local = 0; ///< 0 to 1 within the segment
};

/// Finds `t`, clamped to 0..1, on a chain of at least one segment in which each takes an equal share.
SegmentPlace LocateSegment(float t, int segmentCount);

} // namespace game
