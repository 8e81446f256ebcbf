#pragma once

#include "game/characters/moves/HomingCharacter.h"

/// Torva's tuning. Speeds are units per second, and times are seconds.
namespace game::XJVLua::Torva_Lua {

inline constexpr float c_walk_speed_max = 4;
inline constexpr float c_run_speed_max = 25;
inline constexpr float c_speedup_speed_max = 34;
inline constexpr float l_run_acc = 2;
inline constexpr float l_speedup_acc = 1.5f;
inline constexpr float l_jump_hight = 4;
inline constexpr float l_jump_walk = 8;

inline constexpr CharacterTuning Movement{
    .c_walk_speed_max = c_walk_speed_max,
    .c_run_speed_max = c_run_speed_max,
    .c_speedup_speed_max = c_speedup_speed_max,
    // The height and the distance go in the other order than the other tables give them: 4 / (2 sqrt(2 * 8 / 9.8)).
    // A walking jump is slow to carry him forward; that is how he has always jumped.
    .c_jump_walk = 1.565f,
    .c_jump_run = 13,
    .c_run_acc = AccelerationOver(c_walk_speed_max, c_run_speed_max, l_run_acc),
    .c_speedup_acc = AccelerationOver(c_walk_speed_max, c_speedup_speed_max, l_speedup_acc),
    .c_grind_speed_max = 40,
};

inline constexpr float c_homing_spd = 20; ///< of the fire claw's dash

inline constexpr DashTuning Moves{
    .c_homing_spd = c_homing_spd,
    .c_homing_time = 1, // the homing attack ends on its own terms, not on this
};

inline constexpr float c_homing_power = Moves.c_homing_power;

inline constexpr float c_spinning_claw_min = 3; ///< a tapped spin lasts this long
inline constexpr float c_spinning_claw_max = 15; ///< a held one at most this long

} // namespace game::XJVLua::Torva_Lua
