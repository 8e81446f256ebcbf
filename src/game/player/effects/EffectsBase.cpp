/*
 * Runs the player's effects for jumping, water, sinking and rail grinding. FrameTick derives the
 * jump, water and sink effects from the player's state, while the blinking jump ball and the rail
 * effects wait for calls of their own. The references to live sink and rail effects double as the
 * record of whether one is running. LeaveBehind clears them while the old particles finish, so a
 * new effect can start at once.
 */
#include "game/player/effects/EffectsBase.h"

#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/options/Settings.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/SharedResources.h"
#include "game/player/effects/GrindFX.h"

namespace game {
namespace {

constexpr float JumpballBlinkRate = 19; ///< phases per second
constexpr float WaterProbeHeight = 0.75f;
constexpr float DeepInSand = 0.5f;

// Seconds for which a stopped effect stays, so that its last particles can finish.
constexpr float SinkFXLinger = 3;
constexpr float RailFXLinger = 1;

constexpr float SparkLead = 0.25f; ///< units ahead of the feet

bool UsesJumpBall() { return Settings::Options().SpinEffect == 1; }

// Detaches the effect first, so it stays where it is instead of moving on with the player.
// Clearing the caller's reference comes last, as the calls before need it; it must not be null on
// entry.
void LeaveBehind(Ref<SceneObject>& effect, float seconds) {
    effect->SetParent(nullptr);
    Destroy(effect, seconds);
    effect = nullptr;
}

} // namespace

ENGINE_REGISTER(EffectsBase);

void EffectsBase::Register(ClassTable<EffectsBase>& table) {
    table.Field("PM", &EffectsBase::PM);
    table.Field("GrindContactFX", &EffectsBase::GrindContactFX);
    table.Field("GrindFX", &EffectsBase::GrindFX);
    table.Field("WaterRipples", &EffectsBase::WaterRipples);
    table.Field("WaterSplashFX", &EffectsBase::WaterSplashFX);
    table.Field("JumpSandParticle", &EffectsBase::JumpSandParticle);
    table.Field("SinkSandParticle", &EffectsBase::SinkSandParticle);
    table.Field("SinkLavaParticle", &EffectsBase::SinkLavaParticle);
    table.Field("JumpFX", &EffectsBase::JumpFX);
    table.Field("JumpballRenderer", &EffectsBase::JumpballRenderer);
    table.ReadOnly("RailParticles", &EffectsBase::RailParticles);
    table.ReadOnly("DashPadRoll", &EffectsBase::DashPadRoll);
    table.ReadOnly("UseJumpFX", &EffectsBase::UseJumpFX);
    table.ReadOnly("JumpballBlink", &EffectsBase::JumpballBlink);
    table.ReadOnly("JumpStartFX", &EffectsBase::JumpStartFX);
    table.ReadOnly("SpawnWaterSplash", &EffectsBase::SpawnWaterSplash);
}

EffectsBase::EffectsBase()
    : GrindContactFX(LoadByRailType<Template>("Effects/Rails/Contact")),
      GrindFX(LoadByRailType<Template>("Effects/Rails/Grind")), WaterSplashFX(Load<Template>("Effects/Ground/Splash")),
      JumpSandParticle(Load<Template>("Effects/Ground/LandSand")),
      SinkSandParticle(Load<Template>("Effects/Ground/SinkSand")),
      SinkLavaParticle(Load<Template>("Effects/Ground/SinkLava")) {}

void EffectsBase::OnLoaded() {
    if (!PM) PM = GetComponent<PlayerManager>();
}

void EffectsBase::OnStarted() { UseJumpFX = !JumpFX.empty(); }

void EffectsBase::FrameTick() {
    UpdateJumpFX();
    UpdateWaterFX();
    UpdateSinkFX(ActiveSinkLavaParticle, SinkLavaParticle, "Lava", PlayerBase::LavaName);
    // Once the player is dead, sand effects are neither started nor removed from here; lava goes
    // on.
    if (!PM->Base->IsDead) UpdateSinkFX(ActiveSinkSandParticle, SinkSandParticle, "Sand", PlayerBase::SandName);
}

Vector3 EffectsBase::Feet() const { return Position() - Up() * PlayerBase::StandingHeight; }

void EffectsBase::UpdateJumpFX() {
    const PlayerBase& player = *PM->Base;
    // The jump ball option rules these particles out, just as UpdateJumpBallFX does nothing
    // without it.
    const bool isJumping = UseJumpFX && player.GetState().IsAnyOf("Jump", "BallFall") && !UsesJumpBall();
    const bool isSpinning = isJumping && player.JumpAnimation == PlayerBase::Spinning;
    for (const auto& particles : JumpFX) {
        particles->Emitting = isSpinning;
        if (!isJumping || player.JumpAnimation == PlayerBase::Falling) {
            JumpStartFX = false;
            particles->Stop();
        } else if (isSpinning && !JumpStartFX) {
            JumpStartFX = true;
            particles->Play();
        }
    }
}

void EffectsBase::UpdateJumpBallFX(bool conditions, Ref<Renderer> mesh) {
    if (!JumpballRenderer || !UsesJumpBall()) return;
    if (conditions) {
        JumpballBlink += DeltaTime() * JumpballBlinkRate;
        // The ball shows while the phase is at most 0.5. At 60 frames per second it steps by 0.32,
        // so it runs 0, 0.32, 0.63, 0.95 and back to 0: two frames shown, two hidden.
        if (JumpballBlink >= 1) JumpballBlink = 0;
    }
    (mesh ? mesh : JumpballRenderer)->SetEnabled(conditions && JumpballBlink <= 0.5f);
}

void EffectsBase::UpdateWaterFX() {
    RaycastHit water;
    // Looks from above the player's origin down to the feet. Finding nothing ends the ripples and
    // makes the next splash possible.
    if (!Linecast(Position() + Up() * WaterProbeHeight, Feet(), water, PlayerBase::Trigger_Mask())) {
        if (WaterRipples) WaterRipples->Emitting = false;
        SpawnWaterSplash = false;
        return;
    }
    // Another kind of trigger changes nothing: ripples and splash flag stay as they were.
    if (water.Object()->Tag() != "Water") return;

    if (!WaterRipples) {
        WaterRipples = Instantiate(Load<Template>("Effects/Ground/Ripples"), Object())->GetComponent<ParticleSystem>();
    }
    WaterRipples->Emitting = true;
    WaterRipples->Object().SetPose(water.Point, LookRotation(water.Normal) * Euler(-90, 0, 0));
    // One splash for each stay in the water, and only off the ground: wading in makes none, but a
    // jump while still in the water does.
    if (!SpawnWaterSplash && !PM->Base->IsGrounded()) {
        SpawnEffect(WaterSplashFX, water.Point);
        SpawnWaterSplash = true;
    }
}

void EffectsBase::UpdateSinkFX(Ref<SceneObject>& live, const Asset<Template>& source, Name type,
                               std::string_view groundName) {
    const PlayerBase& player = *PM->Base;
    // Nothing to do while sinking with an effect or not sinking without one.
    if (player.IsSinking == static_cast<bool>(live)) return;
    // While sinking in the other kind of ground this reaches RemoveSinkParticles, which returns at
    // once as there is no effect to remove.
    if (player.IsSinking && player.ColName.Text() == groundName) live = SpawnEffect(source, Feet(), {}, Object());
    else RemoveSinkParticles(type);
}

void EffectsBase::RemoveSinkParticles(Name type) {
    if (!type.IsAnyOf("Sand", "Lava")) return;
    Ref<SceneObject>& live = type == "Sand" ? ActiveSinkSandParticle : ActiveSinkLavaParticle;
    if (!live) return;
    for (const auto& particles : live->GetComponentsInChildren<ParticleSystem>()) particles->Stop();
    LeaveBehind(live, SinkFXLinger);
    // Coming out from deeper than half way also throws up sand, but only if a sand effect was
    // running.
    if (type == "Sand" && PM->Base->SinkPosition > DeepInSand) SpawnEffect(JumpSandParticle, Feet());
}

void EffectsBase::CreateRailFX(int railType) {
    // Ends the effect of the previous rail first, since RailParticles can hold only one.
    DestroyRailFX();
    RailParticles = SpawnEffect(GrindFX.OrNone(railType), Feet() + Forward() * SparkLead, Rotation(), Object());
    // The qualified name is needed because the member GrindFX hides the class of that name.
    if (RailParticles) RailParticles->GetComponent<game::GrindFX>()->Player = PM->Base;
    CreateRailContactFX(railType);
}

void EffectsBase::CreateRailContactFX(int railType) {
    SpawnEffect(GrindContactFX.OrNone(railType), Feet(), Rotation());
}

void EffectsBase::DestroyRailFX() {
    if (!RailParticles) return;
    // Must come before LeaveBehind, which clears RailParticles.
    RailParticles->GetComponent<game::GrindFX>()->StopRailFX();
    LeaveBehind(RailParticles, RailFXLinger);
}

} // namespace game
