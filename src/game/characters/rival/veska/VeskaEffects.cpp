/*
 * Starts the glide's gust on request and, once a frame, tells the effects base whether the player
 * is in a spinning jump. Both read `PM->Base`, so a player must be set before either runs.
 */
#include "game/characters/rival/veska/VeskaEffects.h"

#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"

namespace game {

ENGINE_REGISTER(VeskaEffects);

void VeskaEffects::Register(ClassTable<VeskaEffects>& table) {
    table.Base<EffectsBase>();
    table.Field("GlideFX", &VeskaEffects::GlideFX);
}

void VeskaEffects::CreateGlideFX() const {
    const PlayerBase& player = *PM->Base;
    Instantiate(GlideFX, player.BodyCentre(), player.Rotation(), player.Object());
}

void VeskaEffects::FrameTick() {
    EffectsBase::FrameTick();
    const PlayerBase& player = *PM->Base;
    // The state alone does not decide it: a jump with another animation counts as no ball.
    UpdateJumpBallFX(player.GetState() == "Jump" && player.JumpAnimation == PlayerBase::Spinning);
}

} // namespace game
