/*
 * Runs the shared effects each frame, then shows the jump ball only during a jump with the
 * spinning animation.
 */
#include "game/characters/metal/MetalVarkoEffects.h"

#include "game/characters/CharacterBase.h"
#include "game/player/PlayerManager.h"

namespace game {

ENGINE_REGISTER(MetalVarkoEffects);

void MetalVarkoEffects::FrameTick() {
    EffectsBase::FrameTick();
    UpdateJumpBallFX(PM->Base->GetState() == "Jump" && PM->Base->JumpAnimation == PlayerBase::Spinning);
}

} // namespace game
