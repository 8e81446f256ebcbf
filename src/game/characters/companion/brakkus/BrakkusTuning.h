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
    .c_run_acc = (c_run_speed_max - c_walk_speed_max) / l_run_acc,
    .c_speedup_acc = (c_speedup_speed_max - c_walk_speed_max) / l_speedup_acc,
    .c_brake_acc = 40,
    .c_rotation_speed = 8,
    .c_jump_time_min = 0.1f,
    .c_damage_time = 0.65f,
    .c_damage_speed = -1,
    .c_grind_speed_org = 23,
    .c_grind_acc = 15,
    .c_grind_speed_max = 35,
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
inline constexpr int c_homing_damage = 1; ///< of a drill that homes, before the bonus of a full charge
inline constexpr float c_homing_power = 30;

/// The radius of the hit sphere of a drill that homes.
constexpr float c_collision_homing() { return 0.8f; }

inline constexpr DashTuning Drill{
    .c_homing_spd = c_homing_spd,
    .c_homing_time = c_homing_time,
    .c_homing_power = c_homing_power,
    .c_homing_damage = c_homing_damage,
    .c_collision_homing = c_collision_homing(),
    .HomingAimHeight = -0.25f, ///< a drill bores in a little below the target's middle
};

} // namespace game::XJVLua::Brakkus_Lua
