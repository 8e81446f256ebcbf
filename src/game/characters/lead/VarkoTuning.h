#pragma once

#include "game/characters/moves/BoundTuning.h"
#include "game/characters/moves/DashCharacter.h"
#include "game/player/CommonTuning.h"

/// The lead character's tuning. Speeds are units per second, and times are seconds.
namespace game::XJVLua::Varko_New_Lua {

// ---- Running and jumping

inline constexpr float c_walk_speed_max = 4;
inline constexpr float c_run_speed_max = 25;
inline constexpr float c_speedup_speed_max = 34;
inline constexpr float c_grind_speed_max = 40;
inline constexpr float l_run_acc = 2; ///< from a walk to top speed
inline constexpr float l_speedup_acc = 1.5f;
inline constexpr float l_jump_walk = 8;  ///< the height of the jump by which a walk in the air is gauged
inline constexpr float l_jump_hight = 4; ///< the distance that it covers

inline constexpr CharacterTuning Movement{
    .c_walk_speed_max = c_walk_speed_max,
    .c_run_speed_max = c_run_speed_max,
    .c_speedup_speed_max = c_speedup_speed_max,
    .c_jump_walk = Common::HeightAndDistanceToSpeed(l_jump_walk, l_jump_hight),
    .c_jump_run = 13,
    .c_run_acc = AccelerationOver(c_walk_speed_max, c_run_speed_max, l_run_acc),
    .c_speedup_acc = AccelerationOver(c_walk_speed_max, c_speedup_speed_max, l_speedup_acc),
    .c_grind_speed_max = c_grind_speed_max,
};

// ---- Moves

/// The sphere in which a move acts.
struct Reach {
    float radius = 0;
    float height = 0; ///< of its centre above the character
};
inline constexpr Reach c_sliding_collision{1};
inline constexpr Reach c_boundattack_collision{1};
inline constexpr Reach c_thunderguard_collision{2}; ///< pulls rings in, and grows with the gem's level
inline constexpr Reach c_tornado_collision{8, 3.75f};

inline constexpr float c_homing_spd = 40;
inline constexpr float c_homing_time = 0.4f;

inline constexpr DashTuning Moves{
    .c_homing_spd = c_homing_spd,
    .c_homing_brake = c_homing_spd / c_homing_time,
    .c_homing_time = c_homing_time,
    .c_homing_e3_time = 0.25f,
    .c_lightdash_speed = 50,
    .c_spindash_spd = 30,
    .c_sliding_time = 3,
    .c_sliding_speed_min = 10,
    .c_sliding_damage = 1,
    .SlidingRadius = c_sliding_collision.radius,
    .GetUpTime = 0.55f,
};

inline constexpr BoundTuning Bound{
    .c_boundjump_jmp = -30,
    .c_boundattack_damage = 1,
    .Radius = c_boundattack_collision.radius,
    .RiseTime = 0.5f,
    .StrikesToTheTop = true,
};

inline constexpr float c_boundjump_block = 0.1f; ///< from a bounce until the next dive is allowed
inline constexpr float l_bound_jump_height0 = 4;
inline constexpr float l_bound_jump_height1 = 7;
inline constexpr float c_bound_jump_spd_0 = Common::HeightToSpeed(l_bound_jump_height0);
inline constexpr float c_bound_jump_spd_1 = Common::HeightToSpeed(l_bound_jump_height1);

// ---- The action gauge, and what the gems take from it

inline constexpr const char* GaugeModule = "gauge_module_varko";
inline constexpr float c_gauge_max = 100;
inline constexpr float c_gauge_heal = 10; ///< per second
inline constexpr float c_gauge_heal_delay = 1.5f;
inline constexpr float c_green = 30;
inline constexpr float c_red = 15; ///< per second
inline constexpr float c_blue = 25;
inline constexpr float c_white = 25;
inline constexpr float c_sky = 30;
inline constexpr float c_yellow = 20;
inline constexpr float c_purple = 22.5f; ///< per second
inline constexpr float c_super = 100;

inline constexpr int TopGemLevel = 2;

/// A value for each level of a gem.
using ByLevel = std::array<float, TopGemLevel + 1>;
inline constexpr ByLevel CostScaleA{1.25f, 1, 0.75f}; ///< green, red and blue
inline constexpr ByLevel CostScaleB{1, 0.75f, 0.5f};  ///< purple and yellow

// ---- Gem powers

inline constexpr float c_custom_action_machspeed_acc = 30; ///< the blue gem's speed above a run
inline constexpr float c_custom_action_machspeed_time = 0.2f;
inline constexpr float c_custom_action_scale = 0.1f; ///< the smallest that the purple gem makes the body
inline constexpr ByLevel ShrunkScale{5 * c_custom_action_scale, 2.5f * c_custom_action_scale, c_custom_action_scale};
inline constexpr float c_scale_jump_block = 0.5f; ///< between the purple gem's extra jumps
inline constexpr ByLevel TornadoRadius{c_tornado_collision.radius - 2, c_tornado_collision.radius,
                                       c_tornado_collision.radius + 2};
inline constexpr ByLevel TornadoForce{5, 10, 15};
inline constexpr ByLevel TornadoHitFreq{0.75f, 0.5f, 0.25f}; ///< between its hits
inline constexpr int c_tornado_damage = 1;

} // namespace game::XJVLua::Varko_New_Lua
