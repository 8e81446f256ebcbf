#pragma once

#include "game/characters/lead/VarkoTuning.h"

/// The metal double's tuning.
namespace game::XJVLua::Metal_Varko_Lua {

// He is built to match Varko.
inline constexpr CharacterTuning Movement = Varko_New_Lua::Movement;
inline constexpr DashTuning Moves = Varko_New_Lua::Moves;

inline constexpr const char* GaugeModule = "gauge_module_metal";
inline constexpr float c_gauge_max = 100;
inline constexpr float c_boost_deplete = 3.5f; ///< seconds of boost in a full gauge
inline constexpr float c_boost_spd = 35;       ///< units per second

} // namespace game::XJVLua::Metal_Varko_Lua
