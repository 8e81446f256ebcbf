#pragma once

#include "game/effects/ParticleGroup.h"
#include "game/player/effects/EffectsBase.h"

namespace game {

/// Quellis's looks: the aura on his body and hands while his power is up, the glow that it gives his body, and the
/// bursts of his moves.
class QuellisEffects final : public EffectsBase {
public:
    std::array<Color, 2> PsiGlows{}; ///< rim and outline; glow and pulse
    List<Ref<SceneObject>> PsiPoints; ///< each trails a wisp as the aura comes on
    ParticleGroup PsiAuraFX, PsiLeftHandFX, PsiRightHandFX;
    Asset<Template> PsiTrailFX, UpheaveFX, PsychoSmashFX, GrabAllActivateFX, GrabAllFX, TeleDashFX, PsychoShockFX;

    void CreatePsiTrailFX() const;
    void CreateUpheaveFX() const;
    void CreatePsychoSmashFX() const;
    void CreateGrabAllActivateFX() const;
    void CreateGrabAllFX() const;
    void CreateTeleDashFX() const;
    void CreatePsychoShockFX() const;

    void FrameTick() override;
    static void Register(ClassTable<QuellisEffects>& table);

private:
    void UpdateGlow(Renderer& renderer, bool isOn) const;
};

} // namespace game
