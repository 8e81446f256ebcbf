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

} // namespace game
