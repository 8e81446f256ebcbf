#pragma once

#include "game/characters/CharacterTraits.h"

/// Quellis's tuning. Speeds are units per second, times are seconds, and gauge is out of `psi_power`.
namespace game::XJVLua::Quellis_Lua {

inline constexpr float psi_power = 100;
inline constexpr float c_rotation_speed = 8;
inline constexpr float c_brake_acc = 40;
inline constexpr float c_walk_speed_max = 1.5f;
inline constexpr float c_run_speed_max = 16.5f;
inline constexpr float l_run_acc = 1.5f;
inline constexpr float c_speedup_speed_max = 22.5f;
inline constexpr float l_speedup_acc = 0.5f;
inline constexpr float c_jump_walk = 2;
inline constexpr float c_jump_run = 12;

inline constexpr CharacterTuning Movement{
    .c_walk_speed_max = c_walk_speed_max,
    .c_run_speed_max = c_run_speed_max,
    .c_speedup_speed_max = c_speedup_speed_max,
    .c_jump_walk = c_jump_walk,
    .c_jump_run = c_jump_run,
    .c_run_acc = AccelerationOver(c_walk_speed_max, c_run_speed_max, l_run_acc),
    .c_speedup_acc = AccelerationOver(c_walk_speed_max, c_speedup_speed_max, l_speedup_acc),
    .c_brake_acc = c_brake_acc,
    .c_rotation_speed = c_rotation_speed,
};

inline constexpr float l_tele_dash = 8;
inline constexpr float c_tele_dash_time = 0.25f;
inline constexpr float c_float_walk_speed = 18.5f;
inline constexpr float c_tele_dash_input = 0.3f; ///< after the jump press, in which a second press dashes
inline constexpr float c_tele_dash_speed = l_tele_dash / c_tele_dash_time;
inline constexpr float c_psi_gauge_catch_one = 5;
inline constexpr float l_psi_gauge_catch_ride = 3.5f; ///< seconds of a ride on a full gauge
inline constexpr float c_psi_gauge_teleport_dash = 20;
inline constexpr float l_psi_gauge_float = 20;
inline constexpr float c_psi_gauge_heal = 50; ///< a second
inline constexpr float c_psi_gauge_heal_delay = 0.5f;
inline constexpr float c_psychosmash_begin = 1;
inline constexpr float c_psychosmash_power = 50; ///< a full charge
inline constexpr float c_psi_gauge_catch_ride = psi_power / l_psi_gauge_catch_ride; ///< a second
inline constexpr float c_psi_gauge_float = psi_power / (l_psi_gauge_float / (c_float_walk_speed / 1.85f)); ///< a second
inline constexpr float c_psi_gauge_smashball = 20;

inline constexpr const char* GaugeModule = "gauge_module_quellis";

} // namespace game::XJVLua::Quellis_Lua
