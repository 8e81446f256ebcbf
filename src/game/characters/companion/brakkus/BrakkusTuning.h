#pragma once

#include "game/characters/moves/HomingCharacter.h"

/// Brakkus's tuning. Speeds are units per second, and times are seconds.
namespace game::XJVLua::Brakkus_Lua {

inline constexpr float c_walk_speed_max = 1.5f;
inline constexpr float c_run_speed_max = 16.5f;
inline constexpr float c_speedup_speed_max = 22.5f;
inline constexpr float l_run_acc = 1;
inline constexpr float l_speedup_acc = 1.5f;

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
    .c_flight_acc = 7.8f,
    .c_flight_speed_min = 10,
    .c_flight_speed_max = 17,
    .c_climb_speed = 7,
    .ClimbShare = 0.75f,
    .SpeedBoost = 1.5f,
    .SinkEases = true,
};

inline constexpr float c_homing_spd = 20; ///< the drill's speed
inline constexpr float c_homing_time = 1; ///< the drill's length

inline constexpr DashTuning Drill{
    .c_homing_spd = c_homing_spd,
    .c_homing_time = c_homing_time,
    .HomingAimHeight = -0.25f, ///< a drill bores in a little below the target's middle
};

/// Of a drill that homes, before the bonus of a full charge.
inline constexpr int c_homing_damage = Drill.c_homing_damage;
inline constexpr float c_homing_power = Drill.c_homing_power;

/// The radius of the hit sphere of a drill that homes.
constexpr float c_collision_homing() { return Drill.c_collision_homing; }

} // namespace game::XJVLua::Brakkus_Lua
