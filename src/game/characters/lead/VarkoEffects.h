#pragma once

#include "game/characters/DashTrail.h"
#include "game/effects/ParticleGroup.h"
#include "game/player/EffectsBase.h"

namespace engine {
class Light;
class Material;
} // namespace engine

namespace game {

class VarkoNew;

/// Shows what the lead character is doing. It holds no rules: each frame it reads the character and sets particles,
/// glows and lights to match. Each group below names its file.
class VarkoEffects final : public EffectsBase {
public:
    /// The effects of the moves, of which each form has a set of its own.
    struct MoveEffects {
        ParticleGroup JumpDash, Kick, Slide, SpinDashCharge, SpinDashRoll, BoundAttack;
        Asset<Template> JumpDashStart, KickGlow, BoundImpact;

        // With the alternative spin effect, a ball stands in for the body and for `SpinDashBallFX` during a charge.
        Ref<Renderer> SpinDashBallRenderer;
        Ref<SceneObject> SpinDashBallFX;
        Color TrailColor;

        static void Register(ClassTable<MoveEffects>& table);
    };

    // ---- One-off effects, which end by themselves: VarkoEffects.cpp

    void CreateTornadoFX(int gemLevel) const;
    void CreateSlowdownFX(int gemLevel) const;
    void CreateMachSpeedFX(int gemLevel) const;
    void CreateSkyGemFX() const;
    void CreateGunDriveMoveFX() const;
    void CreateScaleFX() const;
    void CreateHomingSmashFX() const;
    void CreateTransformFX(bool super) const;
    void CreateLightAttackFX() const;
    void CreateKickAttacFX() const;
    void CreateJumpDashFX() const;
    void CreateBoundAttackFX() const;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<VarkoEffects>& table);

private:
    VarkoNew& Varko() const;
    const MoveEffects& CurrentForm() const;

    MoveEffects Normal, Super;
    List<Asset<Template>> TornadoFX, SlowdownFX, MachSpeedFX; ///< by gem level
    Asset<Template> SkyGemFX, GunDriveMoveFX, ScaleFX, HomingSmashFX, TransformFX, DetransformFX, LightAttackFX;
    Ref<SceneObject> rightFoot;

    // ---- Particles, balls and the trail: VarkoParticles.cpp

    static void RegisterParticles(ClassTable<VarkoEffects>& table);
    void UpdateParticles();
    void UpdateMoves(const MoveEffects& form, bool isCurrent) const;
    void UpdateSuperJump();
    void UpdateHomingSmash();
    void UpdateGemParticles() const;
    bool IsCurledUp() const;
    bool IsCurledInBound() const;
    bool IsDashingInAir() const;
    bool IsRollingOnGround() const;
    bool IsTornadoUp() const;

    DashTrail Trail;
    Ref<Renderer> SuperJumpballRenderer;
    ParticleGroup SuperJumpFX, homingSmashParticles, homingSmashStartParticles, LightDashParticles, waterRun;
    ParticleGroup GreenGemParticles, RedGemParticles, SkyGemParticles, GunDriveParticles;
    bool SuperJumpStartFX = false; ///< started for this jump
    bool Startparticles = false;   ///< started for this charge of the homing smash

    // ---- Glows, shoes and the super form's aura: VarkoGlow.cpp

    static void RegisterGlow(ClassTable<VarkoEffects>& table);
    void UpdateGlow() const;
    void ShowGemGlow(Renderer& renderer, bool isLit) const;
    std::optional<Color> GemGlow() const;
    void UpdateShoes();
    void UpdateAura() const;
    void AimAura() const;

    List<Ref<Renderer>> NormalRenderers, SuperRenderers;
    Color MachSpeedGlow, SlowdownGlow, TornadoGlow, PurpleGlow, SuperGlow;
    List<Asset<Material>> NormalGemShoeMats; ///< glow in the gem's colour, with the custom shoes
    List<Asset<Material>> GemShoeMats;       ///< take the gem's colour, with the gem shoes
    List<Color> GemShoeColors;               ///< by gem id
    Gradient SuperGradient;                  ///< the rainbow gem's shoes
    Gradient SuperSkinGradient;
    Asset<Material> SuperSkin;
    ParticleGroup NormalShoesFX, GemShoesFX; ///< the puff as the shoes change
    bool PlayShoeSwitchFX = false;           ///< the gem shoes are on
    Ref<Light> SuperLight, LightSpeedLight;
    ParticleGroup RaibowGemParticles, LightSpeedFX;
    Ref<SceneObject> SuperFXPivot; ///< carries the aura
    Ref<SceneObject> HipBone;
};

} // namespace game
