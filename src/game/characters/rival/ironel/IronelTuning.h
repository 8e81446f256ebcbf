#pragma once

#include "game/characters/CharacterTraits.h"

/// Ironel's tuning. Speeds are units per second, and times are seconds.
namespace game::XJVLua::Ironel_Lua {

inline constexpr int c_ironel_shot_damage = 1;
inline constexpr float c_ironel_shot_power = 50;
inline constexpr int c_ironel_launcher_damage = 1;
inline constexpr float c_ironel_launcher_power = 50;
inline constexpr float c_ironel_launcher_speed = 50; ///< hundredths of a unit per physics step
inline constexpr int c_ironel_laser_damage = 1;
inline constexpr float c_ironel_laser_power = 50;
inline constexpr float c_ironel_laser_speed = 50; ///< hundredths of a unit per physics step

inline constexpr float c_rotation_speed = 8;
inline constexpr float c_brake_acc = 40;
inline constexpr float c_walk_speed_max = 3;
inline constexpr float c_run_speed_max = 20;
inline constexpr float l_jump_hight = 4;
inline constexpr float l_jump_walk = 8;
inline constexpr float l_jump_run = 16;
inline constexpr float l_run_acc = 2;
inline constexpr float c_speedup_speed_max = 30;
inline constexpr float l_speedup_acc = 1.5f;

inline constexpr CharacterTuning Movement{
    .c_walk_speed_max = c_walk_speed_max,
    .c_run_speed_max = c_run_speed_max,
    .c_speedup_speed_max = c_speedup_speed_max,
    .c_jump_walk = 4.429447f, // l_jump_walk / (2 sqrt(2 l_jump_hight / 9.81))
    .c_jump_run = 8.858894f,  // l_jump_run / (2 sqrt(2 l_jump_hight / 9.81))
    .c_run_acc = AccelerationOver(c_walk_speed_max, c_run_speed_max, l_run_acc),
    .c_speedup_acc = AccelerationOver(c_walk_speed_max, c_speedup_speed_max, l_speedup_acc),
    .c_brake_acc = c_brake_acc,
    .c_rotation_speed = c_rotation_speed,
    .c_grind_acc = 5,
    .c_grind_speed_max = 15, // below the start speed: a rail slows him down to it
};

/// The ground shot: a sphere ahead of him, given as right, up and forward.
namespace c_ironel_shot {
inline constexpr float radius = 1.5f;
inline constexpr Vector3 offset{0, 1, 1.25f};
} // namespace c_ironel_shot

inline constexpr float c_reload_shot = 0.5f;
inline constexpr float c_reload_launcher = 0.5f;
inline constexpr float c_gauge_max = 100;
inline constexpr float c_gauge_heal = 15; ///< a second
inline constexpr float c_gauge_heal_delay = 1;

inline constexpr const char* GaugeModule = "gauge_module_ironel";

} // namespace game::XJVLua::Ironel_Lua
