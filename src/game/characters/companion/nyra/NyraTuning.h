#pragma once

#include "game/characters/CharacterTraits.h"

/// Nyra's tuning. Speeds are units per second, and times are seconds.
namespace game::XJVLua::Nyra_Lua {

inline constexpr float c_walk_speed_max = 1.5f;
inline constexpr float c_run_speed_max = 13.5f;
inline constexpr float c_speedup_speed_max = 18;
inline constexpr float l_run_acc = 1;
inline constexpr float l_speedup_acc = 0.5f;

inline constexpr CharacterTuning Movement{
    .c_walk_speed_max = c_walk_speed_max,
    .c_run_speed_max = c_run_speed_max,
    .c_speedup_speed_max = c_speedup_speed_max,
    .c_jump_walk = 2,
    .c_jump_run = 9,
    .c_run_acc = AccelerationOver(c_walk_speed_max, c_run_speed_max, l_run_acc),
    .c_speedup_acc = AccelerationOver(c_walk_speed_max, c_speedup_speed_max, l_speedup_acc),
};

inline constexpr float c_stealth_limit = 12; ///< seconds of invisibility

} // namespace game::XJVLua::Nyra_Lua
