#pragma once

#include "game/Engine.h"

namespace game {

/// One sample of a rail, in world space.
struct RailData {
    Vector3 position;
    Vector3 normal;  ///< the rail's up
    Vector3 tangent; ///< the unit direction of travel
};

} // namespace game
