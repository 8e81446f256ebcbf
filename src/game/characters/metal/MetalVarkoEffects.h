#pragma once

#include "game/player/effects/EffectsBase.h"

namespace game {

/// The metal double shows what all characters do, and the ball of a spin jump.
class MetalVarkoEffects final : public EffectsBase {
public:
    void FrameTick() override;
    static void Register(ClassTable<MetalVarkoEffects>& table) { table.Base<EffectsBase>(); }
};

} // namespace game
