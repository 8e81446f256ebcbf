#pragma once

#include "game/characters/moves/DashCharacter.h"

/// Umbrek's tuning. Speeds are units per second, and times are seconds.
namespace game::XJVLua::Umbrek_Lua {

inline constexpr float c_walk_speed_max = 4;
inline constexpr float c_run_speed_max = 23;
inline constexpr float c_speedup_speed_max = 30;
inline constexpr float l_run_acc = 2;
inline constexpr float l_speedup_acc = 1.5f;

inline constexpr CharacterTuning Movement{
    .c_walk_speed_max = c_walk_speed_max,
    .c_run_speed_max = c_run_speed_max,
    .c_speedup_speed_max = c_speedup_speed_max,
    .c_jump_walk = 2,
    .c_jump_run = 11,
    .c_run_acc = AccelerationOver(c_walk_speed_max, c_run_speed_max, l_run_acc),
    .c_speedup_acc = AccelerationOver(c_walk_speed_max, c_speedup_speed_max, l_speedup_acc),
    .c_grind_speed_max = 40,
};

inline constexpr float c_homing_spd = 40;
inline constexpr float c_homing_time = 0.4f;
inline constexpr float c_homing_e3_time = 0.3f;
/// His jump dash slows by three quarters of the lead's homing brake, which is 100.
inline constexpr float LeadHomingBrake = 100;

inline constexpr DashTuning Moves{
    .c_homing_spd = c_homing_spd,
    .c_homing_brake = LeadHomingBrake,
    .c_homing_time = c_homing_time,
    .c_homing_e3_time = c_homing_e3_time,
    .c_lightdash_speed = 50,
    .LightDashRunsOut = true,
    .c_spindash_spd = 28,
    .GetUpTime = 0.75f,
};

// ---- The gauge and the chaos powers

inline constexpr const char* GaugeModule = "gauge_module_umbrek";
inline constexpr float c_gauge_max = 100;
inline constexpr float c_gauge_heal_wait = 0;
inline constexpr int c_level_max = 3;
/// Gauge spent per second, by chaos boost level.
inline constexpr std::array<float, c_level_max + 1> c_gauge_consumption{0, 2, 3, 4};
inline constexpr float c_chaoslance = 10; ///< a fully charged lance
inline constexpr float c_chaosblast = 20;

} // namespace game::XJVLua::Umbrek_Lua
