#pragma once

#include "game/characters/CharacterTraits.h"

/// Pemmo's tuning. Speeds are units per second, and times are seconds.
namespace game::XJVLua::Pemmo_Lua {

inline constexpr float c_walk_speed_max = 1.5f;
inline constexpr float c_run_speed_max = 16.5f;
inline constexpr float c_speedup_speed_max = 22.5f;
inline constexpr float l_run_acc = 1;
inline constexpr float l_speedup_acc = 1.5f;
inline constexpr float c_run_acc = AccelerationOver(c_walk_speed_max, c_run_speed_max, l_run_acc);

/// Listed with the others, but the speed-up does not quicken him: he always accelerates at `c_run_acc`.
inline constexpr float c_speedup_acc = AccelerationOver(c_walk_speed_max, c_speedup_speed_max, l_speedup_acc);

inline constexpr CharacterTuning Movement{
    .c_walk_speed_max = c_walk_speed_max,
    .c_run_speed_max = c_run_speed_max,
    .c_speedup_speed_max = c_speedup_speed_max,
    .c_jump_walk = 2,
    .c_jump_run = 12,
    .c_run_acc = c_run_acc,
    .c_speedup_acc = c_run_acc,
};

inline constexpr float c_rotation_speed = Movement.c_rotation_speed;

// A full gauge lasts c_flight_timer * c_flight_timer_b seconds of flight, longer while he sinks and shorter while he
// climbs.
inline constexpr float c_flight_timer = 3;
inline constexpr float c_flight_timer_b = 1.5f;
inline constexpr float c_flight_acc = 17;       ///< of the climb and the sink, units per second squared
inline constexpr float c_flight_speed_max = 17;
inline constexpr float c_gauge_max = 100;
inline constexpr float c_gauge_heal = 115;      ///< a second
inline constexpr float c_gauge_heal_delay = 0;

inline constexpr const char* GaugeModule = "gauge_module_pemmo";

} // namespace game::XJVLua::Pemmo_Lua
