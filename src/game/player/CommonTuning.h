#pragma once

#include "game/Engine.h"

/// The tuning that all characters share. Lengths are world units and times are seconds.
namespace game::XJVLua::Common {

inline constexpr Vector3 c_camera{0, 0.7f, 0};       ///< offset of the camera's target from the character
inline constexpr Vector3 c_amigo_point_0{-1.6f, 0, -0.6f}; ///< where a follower runs, in the player's frame
inline constexpr Vector3 c_amigo_point_1{1.6f, 0, -0.6f};
inline constexpr float c_invincible_time = 5;  ///< immunity after being hurt
inline constexpr float c_invincible_item = 18; ///< length of the invincibility power-up
inline constexpr float c_speedup_time = 18;    ///< length of the speed-up power-up
inline constexpr float c_gauge_up = 100;       ///< action gauge gained from a full-refill pickup
inline constexpr float c_waterslider_lr = 8;   ///< sideways speed on a water slide
inline constexpr float c_psi_throw_speed = 50; ///< speed of an object thrown by psychokinesis

/// A square root that tuning tables can take at compile time. Not a number for a negative value.
constexpr float ConstantSqrt(float value) {
    if (value <= 0) return value == 0 ? 0 : std::numeric_limits<float>::quiet_NaN();
    double root = Max(value, 1.0f);
    for (int round = 0; round < 100; ++round) root = (root + value / root) / 2;
    return static_cast<float>(root);
}

/// The upward launch speed whose free flight reaches `height`, under a gravity of 9.8.
constexpr float HeightToSpeed(float height) { return ConstantSqrt(19.6f * height); }

/// The horizontal speed that covers `distance` during a jump of that height.
constexpr float HeightAndDistanceToSpeed(float height, float distance) {
    return distance / (2 * ConstantSqrt(2 * height / 9.8f));
}

} // namespace game::XJVLua::Common
