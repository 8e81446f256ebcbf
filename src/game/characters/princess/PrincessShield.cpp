/*
 * Runs the shield from the trigger to its effect on the world. ReadShield raises and lowers it and
 * derives CanSink from it; StepPowers strikes and pushes what is near, and makes the water below
 * firm or passable according to CanSink. LowerShield and OnInputBlocked both go through
 * DropShieldSilently, which stops the sounds together with the flag.
 */
#include "engine/Physics.h"
#include "game/characters/princess/Princess.h"
#include "game/characters/princess/PrincessEffects.h"
#include "game/core/input/GameInput.h"
#include "game/ui/UI.h"

namespace game {
namespace {

constexpr float StrikeRadius = 1.1f;
constexpr float PushRadius = 2;
constexpr float PushImpulse = 10;
constexpr int MostPushed = 8;
constexpr float WaterProbeReach = 0.5f; ///< above and below the origin

/// Only water of these names can be walked on.
bool IsShieldWater(const SceneObject& surface) { return surface.GetName().IsAnyOf("00080001", "00080011"); }

} // namespace

void Princess::ReadShield(const GameInput& input) {
    const bool mayRaise = !UsingShield && !PlayerState.IsAnyOf("Result", "Cutscene") && HUD->ActionDisplay > 0;
    if (mayRaise && input.RightTrigger.Pressed) RaiseShield();
    if (UsingShield) {
        // The loop follows once the start sound has ended. It also begins here for a shield that
        // was put up by the flag alone, without a start sound.
        if (!ShieldSources[0]->IsPlaying() && !ShieldSources[1]->IsPlaying()) ShieldSources[1]->Play();
        // Tests the release itself and not whether the trigger is up, so a shield raised without
        // the trigger stays until the gauge is empty or a later press is let go.
        if (HUD->ActionDisplay <= 0 || input.RightTrigger.Released) LowerShield();
    }
    // Set on every read, after the changes above, so it also takes in a flag changed from outside.
    CanSink = !UsingShield;
}

void Princess::OnInputBlocked() {
    if (UsingShield) DropShieldSilently();
}

void Princess::RaiseShield() {
    HUD->DrainActionGauge(XJVLua::Princess_Lua::ShieldStartCost);
    UsingShield = true;
    ShieldSources[0]->Play();
    PrincessEffects->CreateShieldFX();
}

void Princess::LowerShield() {
    DropShieldSilently();
    PlaySound(ShieldOffSound);
}

void Princess::DropShieldSilently() {
    for (const Ref<AudioSource>& source : ShieldSources) source->Stop();
    UsingShield = false;
}

void Princess::StepPowers() {
    if (UsingShield && PlayerState != "Homing") {
        AttackSphere(BodyCentre(), StrikeRadius, WorldVelocity, 1);
        PushLooseBodies();
    }
    UpdateWaterSurface();
}

void Princess::PushLooseBodies() const {
    const Overlaps found = OverlapSphere(Position(), PushRadius, PushableObjectMask);
    for (int index = 0; index < Min(found.Count(), MostPushed); ++index) {
        const auto body = found[index]->AttachedBody();
        // The impulse points away from his origin and is equally strong at any distance within the
        // radius.
        if (body) body->AddForce(Normalized(body->Position() - Position()) * PushImpulse, ForceMode::Impulse);
    }
}

/// The ground probe stands on the layer "Water", and passes through "TriggerCollider".
void Princess::UpdateWaterSurface() const {
    engine::RaycastHit water;
    // The ray starts half a unit above the origin and ends half a unit below it. Its mask holds
    // both layers, so water that was made passable is still found and can be made firm again.
    if (!Raycast(Position() + Up() * WaterProbeReach, -Up(), water, 2 * WaterProbeReach, ShieldWater_Mask)) return;
    if (!IsShieldWater(*water.Object())) return;

    const bool bears = !CanSink && !IsDead;
    water.Object()->SetLayer(Layer(bears ? "Water" : "TriggerCollider"));

    // A landing takes two steps, in which a long fall would pass through a mere trigger.
    water.Collider->SetTrigger(!bears);
}

} // namespace game
