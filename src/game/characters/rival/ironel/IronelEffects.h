#pragma once

#include "game/effects/ParticleGroup.h"
#include "game/player/effects/EffectsBase.h"

namespace game {

/// Ironel's looks: the jet flames while he flies or runs near his top speed, the targeting laser while he marks or
/// fires, and the bursts of his shots and of a hit.
class IronelEffects final : public EffectsBase {
public:
    List<Ref<SceneObject>> JetBones; ///< each carries a flare as the jets light
    ParticleGroup JetFireFX, LaserFX;
    Asset<Template> HurtFX, JetFX, IronelShotFX, IronelLauncherFX;

    bool StartJetFire = false; ///< the flames are on, and their flares have been spawned

    void CreateJetFireFX() const;
    void CreateIronelShotFX() const;
    void CreateIronelLauncherFX() const;
    void CreateHurtFX() const;

    void FrameTick() override;
    static void Register(ClassTable<IronelEffects>& table);
};

} // namespace game
