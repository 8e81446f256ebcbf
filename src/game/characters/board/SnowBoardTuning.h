#pragma once

#include "game/player/CommonTuning.h"

/// The board rider's tuning. Speeds are units per second.
namespace game::XJVLua::Snow_Board_Lua {

inline constexpr const char* c_player_name = "varko";
inline constexpr const char* c_player_name_short = "vk";

inline constexpr float c_min_speed = 0.3f;
inline constexpr float c_max_speed = 27.5f;
inline constexpr float c_grind_speed_org = 30;
inline constexpr float c_grind_acc = 35;
inline constexpr float c_grind_speed_max = 40;

inline constexpr float l_base_jump = 0.3f; ///< the jump speed that a crouch gains in each frame
inline constexpr float l_high_jump = 3;
inline constexpr float l_jump_walk = 10;
inline constexpr float l_jump_run = 20;

/// The speed of a jump without a charge.
inline constexpr float c_jump_walk = Common::HeightAndDistanceToSpeed(l_high_jump, l_jump_walk);

/// The speed of a fully charged jump, and the limit toward which a flight slows.
inline constexpr float c_jump_run = Common::HeightAndDistanceToSpeed(l_high_jump, l_jump_run);

} // namespace game::XJVLua::Snow_Board_Lua
