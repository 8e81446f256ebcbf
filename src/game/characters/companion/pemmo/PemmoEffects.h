#pragma once

#include "game/player/effects/EffectsBase.h"

namespace game {

/// Pemmo's looks: a puff of air as a flight begins, the arc of a tail swipe, trails from the tail, and the curled-up
/// jump.
class PemmoEffects final : public EffectsBase {
public:
    List<Ref<SceneObject>> TailBones; ///< each trails as he flies or swipes
    Asset<Template> FlyFX, SwipeFX, TailTrailFX;

    void CreateFlyFX() const;
    void CreateTailSwipeFX() const;

    void FrameTick() override;
    static void Register(ClassTable<PemmoEffects>& table);

private:
    void CreateTailTrails() const;
};

} // namespace game
