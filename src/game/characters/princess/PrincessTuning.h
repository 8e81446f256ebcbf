#pragma once

#include "game/characters/lead/VarkoTuning.h"

/// The tuning of the lead character while he carries the princess.
namespace game::XJVLua::Princess_Lua {

// She does not slow him down.
inline constexpr CharacterTuning Movement = Varko_New_Lua::Movement;
inline constexpr DashTuning Moves = Varko_New_Lua::Moves;

inline constexpr const char* GaugeModule = "gauge_module_princess";
inline constexpr float c_gauge_max = 100;
inline constexpr float c_gauge_heal = 50;         ///< per second, on the ground
inline constexpr float c_gauge_heal_delay = 0.5f; ///< seconds
inline constexpr float c_gauge_barrier = 12;      ///< per second, while the shield is up
inline constexpr float ShieldStartCost = 10;

} // namespace game::XJVLua::Princess_Lua
