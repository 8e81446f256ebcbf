#pragma once

#include "game/Engine.h"

namespace game {

/// One named character variable carried into the next section: `{.VarName = "GemLevels", .VarIntArray = levels}`.
struct PlayerAttributesData {
    Name VarName{};
    bool VarBool = false;
    float VarFloat = 0;
    int VarInt = 0;
    List<bool> VarBoolArray{};
    List<float> VarFloatArray{};
    List<int> VarIntArray{};
};

/// The names of what the lead character carries.
namespace CarriedVar {
inline constexpr const char* General = "GemGeneral"; ///< the super form, the gauge and the selected gem
inline constexpr const char* Levels = "GemLevels";
inline constexpr const char* Maturity = "GemDisplay";
} // namespace CarriedVar

} // namespace game
