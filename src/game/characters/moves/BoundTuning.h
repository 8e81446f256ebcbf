#pragma once

#include "game/Engine.h"

namespace game {

/// How a character's bound attack dives and bounces. Speeds are units per second.
struct BoundTuning {
    float c_boundjump_jmp = 0; ///< the vertical speed of the dive
    int c_boundattack_damage = 0;
    float Radius = 0;               ///< of the hit; twice this as the dive strikes the ground
    float RiseTime = 0;             ///< seconds for which a bounce rises at a steady speed
    float FastestBounce = Infinity; ///< along the heading, during that rise
    bool StrikesToTheTop = false;   ///< a bounce goes on hitting after that rise, until the ball opens
};

} // namespace game
