#pragma once

#include "game/player/effects/EffectsBase.h"

namespace game {

/// The board rider shows only what all characters do. His spray belongs to the board: see `BoardFX`.
class SnowBoardEffects final : public EffectsBase {
public:
    static void Register(ClassTable<SnowBoardEffects>& table) { table.Base<EffectsBase>(); }
};

} // namespace game
