#pragma once

#include "game/Engine.h"

namespace engine {
class ParticleSystem;
class Renderer;
} // namespace engine

namespace game {

class PlayerManager;

/// The effects that all characters share: spin jump, water, sinking and rails. It sits on the character's root
/// object. The templates default to the shared ones, so a character names only its own particles.
class EffectsBase : public Component {
public:
    Ref<PlayerManager> PM;                ///< found on this object when left out
    List<Asset<Template>> GrindContactFX; ///< by rail type
    List<Asset<Template>> GrindFX;        ///< by rail type; each carries a `game::GrindFX`
    Ref<ParticleSystem> WaterRipples;     ///< the shared ripples are attached when left out
    Asset<Template> WaterSplashFX;
    Asset<Template> JumpSandParticle; ///< the burst on climbing out of deep sand
    Asset<Template> SinkSandParticle;
    Asset<Template> SinkLavaParticle;
    List<Ref<ParticleSystem>> JumpFX;
    Ref<Renderer> JumpballRenderer;

    Ref<SceneObject> RailParticles; ///< the live sparks; none when not grinding
    Ref<SceneObject> ActiveSinkSandParticle;
    Ref<SceneObject> ActiveSinkLavaParticle;
    bool DashPadRoll = false; ///< the character rides a dash panel rolled up
    bool UseJumpFX = false;

    EffectsBase();

    /// With the alternative spin effect, blinks `mesh` (or else `JumpballRenderer`) while `conditions` hold.
    void UpdateJumpBallFX(bool conditions, Ref<Renderer> mesh = {});

    /// `type` is "Lava" or "Sand".
    void RemoveSinkParticles(Name type);

    void CreateRailFX(int railType);
    void CreateRailContactFX(int railType);
    void DestroyRailFX();

    void OnLoaded() override;
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<EffectsBase>& table);

private:
    void UpdateJumpFX();
    void UpdateWaterFX();
    void UpdateSinkFX(Ref<SceneObject>& live, const Asset<Template>& source, Name type, std::string_view groundName);
    Vector3 Feet() const;

    float JumpballBlink = 0;       ///< phase, 0 to 1
    bool JumpStartFX = false;      ///< the particles were started for this spin
    bool SpawnWaterSplash = false; ///< this contact with water has had its splash
};

} // namespace game
