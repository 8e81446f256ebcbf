#pragma once

#include "game/effects/character/DashTrail.h"
#include "game/effects/ParticleGroup.h"
#include "game/player/effects/EffectsBase.h"

namespace engine {
class Material;
}

namespace game {

/// Umbrek's looks: the bursts that his moves spawn, the effects that run while a move lasts, and the glow of the
/// boost on his body.
class UmbrekEffects final : public EffectsBase {
public:
    List<Ref<SceneObject>> FootBones, HandBones;
    Asset<engine::Material> BlastAuraMat; ///< "_Intensity"
    Color TrailColor;
    DashTrail Trail;
    Ref<Renderer> SpinDashBallRenderer;
    Ref<SceneObject> SpinDashBallFX;
    ParticleGroup JetFireFX, jumpDashParticles, kickAttackParticles, SpearChargeFX, LanceChargeFX, spinDashParticles,
        spindashShootParticles, LightDashParticles, ChaosBoostFX;
    std::array<Color, 2> BoostGlows{}; ///< rim and outline; glow and pulse
    Asset<Template> TrailFX, ShoeJetCombustFX, jumpDashStartPrefab, kickAttackGlowPrefab, ChaosAttackFX,
        ChaosAttackLastFX, ActivateBoostFX, ChaosSnapFX, BlastChargeFX;
    List<Asset<Template>> TornadoFX; ///< one for each stage

    bool SpearStartFX = false, LanceStartFX = false;
    float AuraInt = 0;

    void CreateShoeJetCombustFX() const;
    void CreateJumpDashFX() const;
    void CreateChaosSnapFX() const;
    void CreateKickAttacFX() const;
    void CreateTornadoFX(int index) const;
    void CreateChaosAttackFX(int index) const;
    void CreateActivateBoostFX() const;
    void CreateBlastChargeFX() const;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<UmbrekEffects>& table);

private:
    void AtBody(const Asset<Template>& effect) const;
    void OnBone(const Asset<Template>& effect, Ref<SceneObject> bone, Vector3 shift = {}) const;
    void UpdateCharges(Name state);
    void UpdateGlow(Renderer& renderer, bool isBoosted) const;
};

} // namespace game
