/*
 * Drives the particles and looping sounds of a grind from the player's state, frame by frame. Each
 * tick first decides whether the player is truly on the rail; the rail type then chooses how the
 * loop's volume moves, and metal also reshapes its sparks and mixes in a boost layer. Nothing runs
 * until Player is set, and after StopRailFX a tick no longer touches the effects.
 */
#include "game/player/effects/GrindFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/lead/VarkoTuning.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float WindVolume = 0.6f;
constexpr float MetalVolume = 0.65f;

// Metal sparks at the lead character's top grind speed, whoever is grinding.
constexpr float TopSparkSpeed = 45;
constexpr float TopSparkGravity = -10;
constexpr float SparkDriftPerLean = -5 * 25;

constexpr float AtOnce = 1;

constexpr float SlowestPitch = 0.5f; ///< of the metal loop, at a standstill

// Per second.
constexpr float WindFadeRate = 3;
constexpr float BoostFadeRate = 2;
constexpr float SparkTurnRate = 10;

} // namespace

ENGINE_REGISTER(GrindFX);

void GrindFX::Register(ClassTable<GrindFX>& table) {
    table.Field("RailType", &GrindFX::RailType);
    table.Field("ManipulatedFX", &GrindFX::ManipulatedFX);
    table.Field("FX", &GrindFX::FX);
    table.Field("Pivot", &GrindFX::Pivot);
    table.Field("Sources", &GrindFX::Sources);
}

void GrindFX::StopRailFX() {
    // Without this the next tick could set Emitting again on particles that were just stopped.
    Stopped = true;
    for (const auto& particles : FX) particles->Stop();
    for (const auto& source : Sources) source->Stop();
}

void GrindFX::FrameTick() {
    if (Stopped || !Player) return;
    const bool isActive = Player->GetState() == "Grinding" && !Player->GrindTrick && !Player->RailSwitch;
    switch (RailType) {
    case Type::Nature: FadeSource(0, isActive ? 1 : 0, AtOnce); break;
    case Type::Wind: FadeSource(0, isActive ? WindVolume : 0, DeltaTime() * WindFadeRate); break;
    case Type::Metal:
        UpdateMetalSparks();
        UpdateMetalSounds(isActive);
        break;
    }
    for (const auto& particles : FX) particles->Emitting = isActive;
}

void GrindFX::UpdateMetalSparks() {
    ForwardMag = Lerp(ForwardMag, Forward(), DeltaTime() * SparkTurnRate);
    // On a straight rail the lagging forward matches the real one and the lean is 0. In a right
    // turn it still points left, so a lean of -0.2 gives a drift of 25.
    const float lean = Dot(ForwardMag, Right());
    const float pace = Abs(Player->CurSpeed) / XJVLua::Varko_New_Lua::c_grind_speed_max;
    for (const auto& sparks : ManipulatedFX) {
        sparks->Drift.x = SparkDriftPerLean * lean;
        sparks->StartSpeed = Lerp(0, TopSparkSpeed, pace);
        sparks->GravityScale = Lerp(0, TopSparkGravity, pace);
    }
    if (Pivot) Pivot->SetForward(Player->CurSpeed > 0 ? Forward() : -Forward());
}

void GrindFX::UpdateMetalSounds(bool isActive) {
    // At half of GrindSpeedOrg the pitch is 0.75, at the full value 1.
    if (const auto loop = Sources.OrNone(0))
        loop->Pitch = Lerp(SlowestPitch, 1, Player->GrindSpeed / Player->GrindSpeedOrg);
    FadeSource(0, isActive ? MetalVolume : 0, AtOnce);

    const bool isCrouching = Player->Is(PlayerBase::Prefab::snow_board) && Controls().AButton.Holding;
    const bool isBoosting = Player->GrindSpeed > Player->GrindSpeedOrg || isCrouching;
    // The boost layer fades in and out during a grind but is cut at once when the grind pauses.
    FadeSource(1, isActive && isBoosting ? MetalVolume : 0, isActive ? DeltaTime() * BoostFadeRate : AtOnce);
}

// Covers `share` of the remaining distance to `volume`, so a share of 1 sets it outright.
void GrindFX::FadeSource(int index, float volume, float share) {
    if (const auto source = Sources.OrNone(index)) source->Volume = Lerp(source->Volume, volume, share);
}

} // namespace game
