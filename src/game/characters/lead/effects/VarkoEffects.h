#pragma once

#include "game/characters/lead/effects/SuperFormEffects.h"

namespace game {

class VarkoNew;

/// Shows what the lead character is doing. It holds no rules: each frame it reads the character and sets particles,
/// glows and lights to match. Each group below names its file.
class VarkoEffects final : public SuperFormEffects {
public:
    /// The effects of the moves, of which each form has a set of its own.
    struct MoveEffects {
        ParticleGroup JumpDash, Kick, Slide, SpinDashCharge, SpinDashRoll, BoundAttack;
        Asset<Template> JumpDashStart, KickGlow, BoundImpact;

        // With the alternative spin effect, a ball stands in for the body and for `SpinDashBallFX` during a charge.
        Ref<Renderer> SpinDashBallRenderer;
        Ref<SceneObject> SpinDashBallFX;
        Color TrailColor;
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

    void FrameTick() override;
    static void Register(ClassTable<VarkoEffects>& table);

private:
    static void RegisterMoves(ClassTable<VarkoEffects>& table);
    VarkoNew& Varko() const;
    const MoveEffects& CurrentForm() const;

    MoveEffects Normal, Super;
    List<Asset<Template>> TornadoFX, SlowdownFX, MachSpeedFX; ///< by gem level
    Asset<Template> SkyGemFX, GunDriveMoveFX, ScaleFX, HomingSmashFX, TransformFX, LightAttackFX;
    Ref<SceneObject> rightFoot;

    // ---- Particles, balls and the trail: VarkoParticles.cpp

    static void RegisterParticles(ClassTable<VarkoEffects>& table);
    void UpdateParticles();
    void UpdateMoves(const MoveEffects& form, bool isCurrent) const;
    void UpdateHomingSmash();
    void UpdateGemParticles() const;
    bool IsCurledUp() const;
    bool IsDashingInAir() const;
    bool IsRollingOnGround() const;
    bool IsTornadoUp() const;

    ParticleGroup homingSmashParticles, homingSmashStartParticles, LightDashParticles, waterRun;
    ParticleGroup GreenGemParticles, RedGemParticles, SkyGemParticles, GunDriveParticles;
    bool Startparticles = false; ///< started for this charge of the homing smash

    // ---- Glows, shoes and the super form's aura: VarkoGlow.cpp

    static void RegisterGlow(ClassTable<VarkoEffects>& table);
    void UpdateGlow() const;
    void ShowGemGlow(Renderer& renderer, bool isLit) const;
    std::optional<Color> GemGlow() const;
    void UpdateShoes();
    void UpdateAura() const;
    void AimAura() const;

    List<Ref<Renderer>> NormalRenderers;
    Color MachSpeedGlow, SlowdownGlow, TornadoGlow, PurpleGlow, SuperGlow;
    List<Color> GemShoeColors;               ///< by gem id
    ParticleGroup NormalShoesFX, GemShoesFX; ///< the puff as the shoes change
    bool PlayShoeSwitchFX = false;           ///< the gem shoes are on
    ParticleGroup RaibowGemParticles;
};

} // namespace game
