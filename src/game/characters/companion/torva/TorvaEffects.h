#pragma once

#include "game/effects/ParticleGroup.h"
#include "game/player/effects/EffectsBase.h"

namespace game {

/// Torva's looks: flames on his claws as they strike, a whirl as the accel jump attacks and while the claw spins,
/// trails from his hands with each move, and the curled-up jump.
class TorvaEffects final : public EffectsBase {
public:
    List<Ref<SceneObject>> HandBones;    ///< each trails with a move
    Ref<SceneObject> FireClawTransform; ///< carries the claw's flames, turned along the strike
    ParticleGroup AccelJumpFX, FireClawFX, SpinningClawFX;
    Asset<Template> TorvaTrailFX, AccelJumpTrailFX, CrowAttackTrailFX;

    void CreateTorvaTrailFX() const { CreateTrails(TorvaTrailFX); }
    void CreateAccelJumpTrailFX() const { CreateTrails(AccelJumpTrailFX); }
    void CreateCrowAttackTrailFX() const { CreateTrails(CrowAttackTrailFX); }

    void FrameTick() override;
    static void Register(ClassTable<TorvaEffects>& table);

private:
    void CreateTrails(const Asset<Template>& trail) const;
};

} // namespace game
