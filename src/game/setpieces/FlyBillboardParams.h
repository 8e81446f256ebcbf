#pragma once

#include "game/Engine.h"

namespace game {

/// The argument of a flying billboard's "OnActorCreate".
struct FlyBillboardParams {
    float PathSpd = 0; ///< units per second
    std::string Path;  ///< the name of its spline
};

} // namespace game
