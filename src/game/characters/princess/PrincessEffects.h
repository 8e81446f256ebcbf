#pragma once

#include "game/effects/character/DashTrail.h"
#include "game/effects/ParticleGroup.h"
#include "game/player/effects/EffectsBase.h"

namespace game {

/// Shows the princess's shield, and the carrier's moves in its colour while it is up.
class PrincessEffects final : public EffectsBase {
public:
    void CreateJumpDashFX() const;
    void CreateShieldFX() const;

    void FrameTick() override;
    static void Register(ClassTable<PrincessEffects>& table);

private:
    bool IsShielded() const;
    void UpdateOutline(Renderer& renderer) const;
    void UpdateMoves();

    Color ShieldOrangeGlow, TrailColor, ShieldOrangeTrailColor;
    DashTrail Trail;
    ParticleGroup jumpDashParticles, SlideParticles, LightDashParticles;
    ParticleGroup ShieldOrangeParticles, ShieldOrangeJumpDashParticles, ShieldOrangeSlideParticles;
    Asset<Template> JumpDashStartPrefab, ShieldOrangeJumpDashStartPrefab, ShieldOrangeStartPrefab;
};

} // namespace game
