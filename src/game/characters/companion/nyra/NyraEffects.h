#pragma once

#include "game/effects/ParticleGroup.h"
#include "game/player/effects/EffectsBase.h"

namespace game {

/// Nyra's looks: the burst as the hammer comes out or goes away, its trails and smash, the double jump's puff, and
/// the spell's start and end. It keeps no state.
class NyraEffects final : public EffectsBase {
public:
    Ref<SceneObject> HammerPeak; ///< the hammer's head, which carries its trails
    ParticleGroup HammerInvokeFX;
    Asset<Template> DoubleJumpFX, HammerTrailFX, HammerJumpTrailFX, HammerAttackFX, InvicibilityOnFX,
        InvicibilityOffFX;

    void CreateHammerTrailFX() const;
    void CreateHammerAttackFX() const;
    void CreateHammerJumpTrailFX() const;
    void PlayHammerInvokeFX() const;
    void CreateDoubleJumpFX() const;
    void CreateStealthOnFX() const;
    void CreateStealthOffFX() const;

    void FrameTick() override;
    static void Register(ClassTable<NyraEffects>& table);

private:
    void OnHammer(const Asset<Template>& effect) const;
};

} // namespace game
