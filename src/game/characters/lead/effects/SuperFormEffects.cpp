/*
 * Drives the parts of the super form's look that do not depend on one particular move: skin,
 * outline, lights, aura and spin effects. The protected methods are steps for a derived class to
 * call from its frame update; they read the player through `PM` and write to renderers, materials,
 * lights and particle groups. Colours and light pulses come straight from the clock, so whatever
 * shares a gradient stays in step with no stored phase. The lights' fading and the aura's turn in
 * flight build on the previous frame's value, so they need a call every frame. `SuperJumpStartFX`
 * remembers whether the burst of the present jump has begun.
 */
#include "game/characters/lead/effects/SuperFormEffects.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterBase.h"
#include "game/effects/glow/Glow.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr float SkinCycle = 0.5f; ///< seconds
constexpr float ShoeCycle = 2;    ///< seconds

constexpr float AuraLevelSpeed = 20; ///< at which the aura, upright at rest, lies level
constexpr float AuraTurnRate = 8;    ///< per second
constexpr float AuraHipOffset = 0.5f;
constexpr float PulseRate = 10;    ///< radians per second
constexpr float LightFadeRate = 5; ///< per second

// Intensities of the lights.
constexpr float LeastGlow = 0.75f;
constexpr float GlowDepth = 0.5f;
constexpr float LeastFastGlow = 1;
constexpr float FadedOut = 0.01f;

// Maps the clock to a position from 0 to 1 in the gradient. With a cycle of 2 seconds, a time of 5
// seconds leaves 1 and so reads the middle, 0.5. The position jumps from 1 back to 0, so the
// gradient's two ends must match for a smooth loop.
Color Cycled(const Gradient& colors, float seconds) { return colors.Evaluate(Repeat(Now(), seconds) / seconds); }

void Pulse(Light& light, bool isOn, float least, float depth) {
    // The absolute cosine beats every pi / 10, about 0.31 seconds. With a least intensity of 0.75
    // and a depth of 0.5, the light swings between 0.75 and 1.25. Switching off takes a share of
    // what is left each frame, about 8% at 60 frames a second, so the intensity nears zero without
    // landing on it, and `FadedOut` has to end the fade.
    if (isOn) light.Intensity = least + depth * Abs(Cos(PulseRate * Now()));
    else light.Intensity = Lerp(light.Intensity, 0, DeltaTime() * LightFadeRate);

    // A view takes only a few lights, so one that has faded out gives up its place.
    light.SetEnabled(light.Intensity > FadedOut);
}

} // namespace

ENGINE_REGISTER(SuperFormEffects);

void SuperFormEffects::Register(ClassTable<SuperFormEffects>& table) {
    table.Base<EffectsBase>();
    table.Field("Trail", &SuperFormEffects::Trail);
    table.Field("NormalGemShoeMats", &SuperFormEffects::NormalGemShoeMats);
    table.Field("GemShoeMats", &SuperFormEffects::GemShoeMats);
    table.Field("LightSpeedFX", &SuperFormEffects::LightSpeedFX);
    table.Field("DetransformFX", &SuperFormEffects::DetransformFX);
    table.Field("SuperRenderers", &SuperFormEffects::SuperRenderers);
    table.Field("SuperGradient", &SuperFormEffects::SuperGradient);
    table.Field("SuperSkinGradient", &SuperFormEffects::SuperSkinGradient);
    table.Field("SuperSkin", &SuperFormEffects::SuperSkin);
    table.Field("SuperLight", &SuperFormEffects::SuperLight);
    table.Field("LightSpeedLight", &SuperFormEffects::LightSpeedLight);
    table.Field("SuperFXPivot", &SuperFormEffects::SuperFXPivot);
    table.Field("HipBone", &SuperFormEffects::HipBone);
    table.Field("SuperJumpballRenderer", &SuperFormEffects::SuperJumpballRenderer);
    table.Field("SuperJumpFX", &SuperFormEffects::SuperJumpFX);
}

void SuperFormEffects::OnStarted() {
    // Starts the custom shoes dark, so that a glow left in the material does not show before a gem
    // is chosen.
    for (const Asset<Material>& shoes : NormalGemShoeMats) shoes->SetFloat("_GlowInt", 0);
}

void SuperFormEffects::CreateDetransformFX() const {
    Instantiate(DetransformFX, PM->Base->BodyCentre(), Quaternion::Identity, Object());
}

bool SuperFormEffects::IsSuper() const { return PM->Base->IsInSuperForm(); }

void SuperFormEffects::UpdateSpin(bool isBall) {
    // Both balls are updated each time, with at most one of them on. A change of form in mid-spin
    // therefore switches the old ball off in the same call that shows the new one.
    UpdateJumpBallFX(isBall && !IsSuper());
    UpdateJumpBallFX(isBall && IsSuper(), SuperJumpballRenderer);
    UseJumpFX = !IsSuper();
    UpdateSuperJump();
}

// Starts the burst once for a super jump and stops it when the jump ends or turns into a fall. A
// jump animation that is neither spinning nor falling leaves the flag alone, so spinning again
// within that jump does not replay the burst.
void SuperFormEffects::UpdateSuperJump() {
    const PlayerBase& player = *PM->Base;
    const bool isJumping = IsSuper() && player.GetState() == "Jump";
    const bool isSpinning = isJumping && player.JumpAnimation == PlayerBase::Spinning;
    SuperJumpFX.Emit(isSpinning);
    if (!isJumping || player.JumpAnimation == PlayerBase::Falling) {
        // The exchange clears the flag and tells whether it was set, so `Stop` is called once and
        // not on every frame outside a jump.
        if (std::exchange(SuperJumpStartFX, false)) SuperJumpFX.Stop();
    } else if (isSpinning && !std::exchange(SuperJumpStartFX, true)) {
        SuperJumpFX.Play();
    }
}

bool SuperFormEffects::IsCurledInFlight() const {
    const PlayerBase& player = *PM->Base;
    // Both tests are needed: these states can also play animations in which the body is stretched
    // out, and the state alone would show a ball around it.
    return player.GetState().IsAnyOf("GunDriveMove", "ChainJump", "Spring", "WideSpring", "JumpPanel", "DashRing") &&
           player.Animator->CurrentState().IsAnyOf("Chain Jump Curl", "Roll And Fall", "Rolling");
}

Color SuperFormEffects::SkinColor() const { return Cycled(SuperSkinGradient, SkinCycle); }

Color SuperFormEffects::RainbowColor() const { return Cycled(SuperGradient, ShoeCycle); }

void SuperFormEffects::UpdateSkin() const {
    for (const Ref<Renderer>& body : SuperRenderers) ShowSuperOutline(*body);
    // The material is written only in the super form, while the outline above is updated in both
    // forms so that it can also be turned off.
    if (IsSuper()) SuperSkin->SetColor("_Color", SkinColor());
}

void SuperFormEffects::ShowSuperOutline(Renderer& renderer) const {
    renderer.Properties().SetColor("_OutlineColor", SkinColor());
    Glow::ShowOutline(renderer.Properties(), IsSuper());
}

void SuperFormEffects::UpdateLights(bool isFast, float fastDepth) const {
    // The two lights share the super form between them. When the speed crosses the limit, one
    // fades out while the other pulses, and outside the super form both fade.
    Pulse(*SuperLight, IsSuper() && !isFast, LeastGlow, GlowDepth);
    Pulse(*LightSpeedLight, IsSuper() && isFast, LeastFastGlow, fastDepth);
}

void SuperFormEffects::AimAuraWithModel(float pitch) const {
    // The pitch is multiplied on the right, so it turns about the model's own sideways axis,
    // whichever way the model faces.
    SuperFXPivot->SetRotation(PM->Base->Mesh->Rotation() * Euler(pitch, 0, 0));
}

void SuperFormEffects::AimAuraBySpeed() const {
    // The angle is relative to the pivot's parent: 90 degrees at rest, 45 at a speed of 10 and 0
    // at 20.
    SuperFXPivot->SetLocalRotation(Euler(Lerp(90, 0, PM->Base->CurSpeed / AuraLevelSpeed), 0, 0));
}

void SuperFormEffects::AimAuraAlongFlight() const {
    const Quaternion goal = LookRotation(PM->RBody->Velocity());
    // Turns a share of the way each frame, about 13% at 60 frames a second, so a sudden change of
    // velocity bends the aura round instead of snapping it.
    SuperFXPivot->SetRotation(Lerp(SuperFXPivot->Rotation(), goal, DeltaTime() * AuraTurnRate));
}

void SuperFormEffects::MoveAuraToHips() const {
    SuperFXPivot->SetLocalPosition(HipBone->LocalPosition() + HipBone->Right() * AuraHipOffset);
}

} // namespace game
