#pragma once

#include "game/Engine.h"

namespace game {

/// The argument of "TornadoShoot".
struct TornadoChaseParams {
    int ShootIndex = 0; ///< the object to throw; 0 throws nothing
    Vector3 TargetPos;  ///< zero means beside the player
};

} // namespace game
