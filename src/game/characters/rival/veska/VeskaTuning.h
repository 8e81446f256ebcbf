/*
 * Compile-time numbers for Veska's movement, glide and throw. The two accelerations are computed
 * from the speeds and ramp times above them, so they follow when one of those changes.
 */
#pragma once

#include "game/characters/CharacterTraits.h"

/// Veska's tuning. Speeds are units per second, and times are seconds.
namespace game::XJVLua::Veska_Lua {

inline constexpr float c_walk_speed_max = 1.5f;
inline constexpr float c_run_speed_max = 16.5f;
inline constexpr float c_speedup_speed_max = 22.5f;
inline constexpr float l_run_acc = 1;
inline constexpr float l_speedup_acc = 1.5f;

// Designated initializers must keep the order in which `CharacterTuning` declares its members. The
// speed ranges handed to `AccelerationOver` are 15 with a time of 1, and 21 with 1.5.
inline constexpr CharacterTuning Movement{
    .c_walk_speed_max = c_walk_speed_max,
    .c_run_speed_max = c_run_speed_max,
    .c_speedup_speed_max = c_speedup_speed_max,
    .c_jump_walk = 2,
    .c_jump_run = 12,
    .c_run_acc = AccelerationOver(c_walk_speed_max, c_run_speed_max, l_run_acc),
    .c_speedup_acc = AccelerationOver(c_walk_speed_max, c_speedup_speed_max, l_speedup_acc),
};

inline constexpr GlideTuning Glide{
    .c_flight_acc = 9,
    .c_flight_speed_min = 10,
    .c_flight_speed_max = 17,
    .c_climb_speed = 7,
};

inline constexpr float c_throw_bomb = 500; ///< the impulse of a full throw
// `Movement` does not set this above, so the value comes from `CharacterTuning` itself.
inline constexpr float c_rotation_speed = Movement.c_rotation_speed;

} // namespace game::XJVLua::Veska_Lua
