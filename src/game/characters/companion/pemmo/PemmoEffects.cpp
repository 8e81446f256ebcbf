/*
 * Spawns Pemmo's flight and swipe effects and decides when his curled-up ball shows. Pemmo calls
 * the two public Create methods as a flight or swipe starts, and both add the tail's trails.
 * FrameTick needs no call from him: it reads the player's state for itself each frame.
 */
#include "game/characters/companion/pemmo/PemmoEffects.h"

#include "engine/animation/Animator.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"

namespace game {

ENGINE_REGISTER(PemmoEffects);

void PemmoEffects::Register(ClassTable<PemmoEffects>& table) {
    table.Base<EffectsBase>();
    table.Field("TailBones", &PemmoEffects::TailBones);
    table.Field("FlyFX", &PemmoEffects::FlyFX);
    table.Field("SwipeFX", &PemmoEffects::SwipeFX);
    table.Field("TailTrailFX", &PemmoEffects::TailTrailFX);
}

void PemmoEffects::CreateTailTrails() const {
    for (const Ref<SceneObject>& bone : TailBones) {
        if (bone) SpawnEffect(TailTrailFX, bone->Position(), {}, bone);
    }
}

void PemmoEffects::CreateFlyFX() const {
    SpawnEffect(FlyFX, Position() + Up() * 0.25f, {}, Object());
    CreateTailTrails();
}

void PemmoEffects::CreateTailSwipeFX() const {
    SpawnEffect(SwipeFX, Position() + Up() * 0.25f, Rotation(), Object());
    CreateTailTrails();
}

void PemmoEffects::FrameTick() {
    EffectsBase::FrameTick();
    if (!PM || !PM->Base) return;
    const PlayerBase& player = *PM->Base;
    const Name state = player.GetState();
    // After a launch the state's name does not tell whether he is curled up, so the animator is
    // asked; for a jump, JumpAnimation tells it.
    if (state.IsAnyOf("Spring", "WideSpring", "JumpPanel", "DashRing")) {
        const bool isRolling = player.Animator && (player.Animator->IsInState("Roll And Fall") ||
                                                   player.Animator->IsInState("Rolling"));
        UpdateJumpBallFX(isRolling);
    } else {
        UpdateJumpBallFX(state == "Jump" && player.JumpAnimation == PlayerBase::Spinning);
    }
}

} // namespace game
