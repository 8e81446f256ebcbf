#pragma once

#include "game/Engine.h"

namespace game {

/// A uniform Catmull-Rom spline over 0..1, which goes on past either end along its outermost segment.
/// With fewer than four knots, position and tangent are zero.
struct CRSpline {
    List<Vector3> knots; ///< the first and last only shape the curve: repeat the ends for it to reach them

    Vector3 GetPosition(float t) const;

    /// Unit length.
    Vector3 GetTangent(float t) const;
};

} // namespace game
