#pragma once

#include "game/characters/lead/effects/SuperFormEffects.h"

namespace game {

class VarkoFast;

/// Shows what the high-speed form is doing: each frame it reads the character and sets its particles to match.
class VarkoFastEffects final : public SuperFormEffects {
public:
    void CreateBoundAttackFX() const;

    void FrameTick() override;
    static void Register(ClassTable<VarkoFastEffects>& table);

private:
    VarkoFast& Varko() const;
    void UpdateMoves();
    void UpdateDust() const;
    void UpdateGlow() const;
    void UpdateAura() const;
    void AimAura() const;

    Color TrailColor, SuperTrailColor;
    ParticleGroup FastDirtFX, FastSandFX, FastWaterFX, WaterRunFX;
    ParticleGroup SpeedBarrierFX, SlideFX, BoundAttackFX, LightDashFX;
    ParticleGroup SuperFX, SuperBoostFX, SuperSlideFX, SuperBoundAttackFX;
    Asset<Template> BoundAttackPrefab, SuperBoundAttackPrefab;
};

} // namespace game
