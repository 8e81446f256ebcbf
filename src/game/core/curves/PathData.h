#pragma once

#include "game/Engine.h"

namespace game {

/// A sampled line of a path, in world space.
struct PathData {
    List<Vector3> position;
    List<Vector3> normal; ///< one per point: an edge line's tangent, or any other line's surface normal
};

} // namespace game
