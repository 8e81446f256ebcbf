#pragma once

#include "game/effects/character/DashTrail.h"
#include "game/effects/ParticleGroup.h"
#include "game/player/effects/EffectsBase.h"

namespace engine {
class Light;
class Material;
} // namespace engine

namespace game {

/// What the lead character and his high-speed form both show of the super form: skin, shoes, lights, aura and spin.
class SuperFormEffects : public EffectsBase {
public:
    void CreateDetransformFX() const;

    void OnStarted() override;
    static void Register(ClassTable<SuperFormEffects>& table);

protected:
    static constexpr float ShoeGlow = 4;

    /// Shows the ball, or the particles of a spin jump, of whichever form the character is in.
    void UpdateSpin(bool isBall);

    /// Whether the animator has the body rolled up, in a flight that a stage object steers.
    bool IsCurledInFlight() const;

    Color SkinColor() const;
    Color RainbowColor() const;
    void UpdateSkin() const;
    void ShowSuperOutline(Renderer& renderer) const;

    /// The fast light swings by `fastDepth` above its least intensity.
    void UpdateLights(bool isFast, float fastDepth) const;

    // Ways to aim the aura, which streams backward from its pivot.
    void AimAuraWithModel(float pitch) const;
    void AimAuraBySpeed() const;
    void AimAuraAlongFlight() const;
    void MoveAuraToHips() const;

    DashTrail Trail;
    List<Asset<Material>> NormalGemShoeMats; ///< glow in the gem's colour, with the custom shoes
    List<Asset<Material>> GemShoeMats;       ///< take the gem's colour, with the gem shoes
    ParticleGroup LightSpeedFX;

private:
    void UpdateSuperJump();
    bool IsSuper() const;

    List<Ref<Renderer>> SuperRenderers;
    Gradient SuperGradient; ///< of the shoes
    Gradient SuperSkinGradient;
    Asset<Material> SuperSkin;
    Ref<Light> SuperLight, LightSpeedLight;
    Ref<SceneObject> SuperFXPivot; ///< carries the aura
    Ref<SceneObject> HipBone;
    Asset<Template> DetransformFX;
    Ref<Renderer> SuperJumpballRenderer;
    ParticleGroup SuperJumpFX;
    bool SuperJumpStartFX = false; ///< started for this jump
};

} // namespace game
