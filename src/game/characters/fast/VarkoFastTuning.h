#pragma once

#include "game/characters/moves/BoundTuning.h"

/// The tuning of the high-speed form. Speeds are units per second, and times are seconds.
namespace game::XJVLua::Varko_Fast_Lua {

inline constexpr const char* c_player_name = "varko";
inline constexpr const char* c_player_name_short = "vk";

inline constexpr float c_slow_speed_max = 30; ///< with the stick back
inline constexpr float c_walk_speed_max = 55; ///< with the stick centred
inline constexpr float c_run_speed_max = 80;  ///< with the stick forward
inline constexpr float l_run_acc = 2;         ///< from the middle speed to the top one
inline constexpr float c_run_acc = (c_run_speed_max - c_walk_speed_max) / l_run_acc;

inline constexpr float c_lightdash_speed = 120;
inline constexpr float c_lightdash_mid_speed = 90; ///< the most that the stick can keep up after a boost
inline constexpr float c_jump_time_min = 0.1f;     ///< until a jump curls up

inline constexpr float c_sliding_time = 3;
inline constexpr float c_sliding_speed_min = 10;
inline constexpr int c_sliding_damage = 1;
inline constexpr float SlidingRadius = 1;

inline constexpr BoundTuning Bound{
    .c_boundjump_jmp = -45,
    .c_boundattack_damage = 1,
    .Radius = 1,
    .RiseTime = 0.25f,
    .FastestBounce = 0.65f * c_walk_speed_max,
};
inline constexpr float BounceRise = 4;

} // namespace game::XJVLua::Varko_Fast_Lua
