#pragma once

#include "game/Engine.h"

namespace game::Math3D {

/// The point of the segment from `start` to `end` that lies nearest to `point`.
inline Vector3 ClosestPointOnLine(Vector3 start, Vector3 end, Vector3 point) {
    const Vector3 direction = Normalized(end - start);
    const float along = Dot(point - start, direction);
    if (along < 0) return start;
    return along > Distance(start, end) ? end : start + direction * along;
}

} // namespace game::Math3D
