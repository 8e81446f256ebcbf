/*
 * Turns the character's state into light and colour: gem glow and outlines on the bodies and worn
 * upgrades, the colour of the shoes, and the aura of the super form. UpdateGlow writes to each
 * renderer's property block, while UpdateShoes eases materials and UpdateAura handles lights,
 * particles and the pivot they hang on. All of them read the character through Varko() and change
 * nothing on it. The fades advance by DeltaTime, so the update methods expect to run once per
 * frame.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/characters/lead/VarkoEffects.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/core/options/Settings.h"
#include "game/effects/Glow.h"
#include "game/player/cosmetics/UpgradeModels.h"

namespace game {
namespace {

constexpr float RimThreshold = 0.75f;
constexpr float MachGlowRate = 20; ///< per second
constexpr float ShoeGlow = 4;
constexpr float SkinCycle = 0.5f; ///< seconds
constexpr float ShoeCycle = 2;    ///< seconds

constexpr float LightSpeed = 40;     ///< from which the aura streams
constexpr float AuraLevelSpeed = 20; ///< at which the aura, upright at rest, lies level
constexpr float AuraTurnRate = 8;    ///< per second
constexpr float AuraHipOffset = 0.5f;
constexpr float PulseRate = 10;    ///< radians per second
constexpr float PulseDepth = 0.5f; ///< intensity
constexpr float LightFadeRate = 5; ///< per second

// Wraps the clock into one period and scales it to 0 to 1: at 5 seconds with a period of 2, Repeat
// gives 1 and the gradient is read at 0.5. The period must not be zero. Callers with the same
// period stay in step because they share the clock.
Color Cycled(const Gradient& colors, float seconds) { return colors.Evaluate(Repeat(Now(), seconds) / seconds); }

void Pulse(Light& light, bool isOn, float least) {
    // While on, the intensity is set outright and swings from `least` to `least` + 0.5, so 0.75
    // gives 0.75 to 1.25. Abs folds the cosine, which makes a beat last about 0.31 seconds. When
    // off, each frame removes a share of what is left; that approaches zero without landing on it,
    // hence the small threshold below.
    if (isOn) light.Intensity = least + PulseDepth * Abs(Cos(PulseRate * Now()));
    else light.Intensity = Lerp(light.Intensity, 0, DeltaTime() * LightFadeRate);

    // A view takes only a few lights, so one that has faded out gives up its place.
    light.SetEnabled(light.Intensity > 0.01f);
}

// Sets colours only; how strongly they show is decided by the rim threshold and ShowOutline. The
// outline is separate because the super form pairs a steady glow with a cycling outline.
void TintGlow(PropertyBlock& block, Color glow, Color outline) {
    block.SetColor("_ExtFresColor", glow);
    block.SetColor("_ExtGlowColor", glow);
    block.SetColor("_OutlineColor", outline);
}

} // namespace

void VarkoEffects::RegisterGlow(ClassTable<VarkoEffects>& table) {
    table.Field("NormalRenderers", &VarkoEffects::NormalRenderers);
    table.Field("SuperRenderers", &VarkoEffects::SuperRenderers);
    table.Field("MachSpeedGlow", &VarkoEffects::MachSpeedGlow);
    table.Field("SlowdownGlow", &VarkoEffects::SlowdownGlow);
    table.Field("TornadoGlow", &VarkoEffects::TornadoGlow);
    table.Field("PurpleGlow", &VarkoEffects::PurpleGlow);
    table.Field("SuperGlow", &VarkoEffects::SuperGlow);
    table.Field("NormalGemShoeMats", &VarkoEffects::NormalGemShoeMats);
    table.Field("GemShoeMats", &VarkoEffects::GemShoeMats);
    table.Field("GemShoeColors", &VarkoEffects::GemShoeColors);
    table.Field("SuperGradient", &VarkoEffects::SuperGradient);
    table.Field("SuperSkinGradient", &VarkoEffects::SuperSkinGradient);
    table.Field("SuperSkin", &VarkoEffects::SuperSkin);
    table.Field("NormalShoesFX", &VarkoEffects::NormalShoesFX);
    table.Field("GemShoesFX", &VarkoEffects::GemShoesFX);
    table.Field("SuperLight", &VarkoEffects::SuperLight);
    table.Field("LightSpeedLight", &VarkoEffects::LightSpeedLight);
    table.Field("RaibowGemParticles", &VarkoEffects::RaibowGemParticles);
    table.Field("LightSpeedFX", &VarkoEffects::LightSpeedFX);
    table.Field("SuperFXPivot", &VarkoEffects::SuperFXPivot);
    table.Field("HipBone", &VarkoEffects::HipBone);
}

void VarkoEffects::UpdateGlow() const {
    const VarkoNew& varko = Varko();
    // The green gem counts through its tornado, not through UsingGreenGem. The sky, white and
    // yellow gems are left out, so using them does not light the body.
    const bool isPowerRunning = varko.UsingBlueGem || varko.UsingRedGem || IsTornadoUp() || varko.UsingPurpleGem;
    const Color skin = Cycled(SuperSkinGradient, SkinCycle);

    for (const Ref<Renderer>& body : NormalRenderers) ShowGemGlow(*body, isPowerRunning);
    for (const Ref<Renderer>& body : SuperRenderers) {
        body->Properties().SetColor("_OutlineColor", skin);
        Glow::ShowOutline(body->Properties(), varko.IsSuper);
    }
    for (const Ref<Renderer>& upgrade : UpgradeModels::Worn(varko.Upgrades)) {
        // GemGlow has no colour for the rainbow gem, so the tint set here survives the ShowGemGlow
        // call that follows.
        if (varko.ActiveGem == VarkoNew::Gem::Rainbow) TintGlow(upgrade->Properties(), SuperGlow, skin);
        ShowGemGlow(*upgrade, isPowerRunning || varko.IsSuper);
    }
    // This colour sits on a material, not in a property block, so one write per call is enough.
    if (varko.IsSuper) SuperSkin->SetColor("_Color", skin);
}

void VarkoEffects::ShowGemGlow(Renderer& renderer, bool isLit) const {
    PropertyBlock& block = renderer.Properties();
    // With no colour for the active gem, the block keeps the last one, so a rim that is still
    // fading out does not change hue.
    if (const auto glow = GemGlow()) TintGlow(block, *glow, *glow);
    block.SetFloat("_ExtPulseSpd", 1);
    block.SetFloat("_ExtFresPower", 1);
    // The blue gem's own rate applies only while UsingBlueGem is set; the fade after the burst
    // runs at the common rate.
    Glow::Ease(block, "_ExtFresThre", isLit ? RimThreshold : 0, Varko().UsingBlueGem ? MachGlowRate : Glow::EaseRate);
    Glow::ShowOutline(block, isLit);
}

std::optional<Color> VarkoEffects::GemGlow() const {
    switch (Varko().ActiveGem) {
    case VarkoNew::Gem::Blue: return MachSpeedGlow;
    case VarkoNew::Gem::Red: return SlowdownGlow;
    case VarkoNew::Gem::Green: return TornadoGlow;
    case VarkoNew::Gem::Purple: return PurpleGlow;
    default: return std::nullopt;
    }
}

void VarkoEffects::UpdateShoes() {
    // Follows the selection itself, whereas the body glow follows ActiveGem, which is fixed as the
    // frame begins.
    const int gem = Varko().GemSelector;
    const bool hasGem = gem != 0;
    const bool isRainbow = gem == static_cast<int>(VarkoNew::Gem::Rainbow);
    const Color color = isRainbow ? Cycled(SuperGradient, ShoeCycle) : GemShoeColors.OrNone(gem);
    if (Settings::Options().GemShoesType != 0) {
        for (const Asset<Material>& shoes : NormalGemShoeMats) {
            Glow::Ease(*shoes, "_GlowColor", color);
            Glow::Ease(*shoes, "_GlowInt", hasGem ? ShoeGlow : 0);
        }
        // Leaves before PlayShoeSwitchFX is touched, so in this mode no switch effect plays and
        // the flag keeps its earlier value.
        return;
    }
    for (const Asset<Material>& shoes : GemShoeMats) Glow::Ease(*shoes, "_Color", color);
    // The exchange stores the new value and returns the old one, so an effect plays once, on
    // gaining or losing a gem. Going from one gem to another plays nothing.
    if (std::exchange(PlayShoeSwitchFX, hasGem) != hasGem) (hasGem ? GemShoesFX : NormalShoesFX).Play();
}

void VarkoEffects::UpdateAura() const {
    const VarkoNew& varko = Varko();
    const bool isFast = varko.CurSpeed >= LightSpeed;
    const bool showsAura = varko.IsSuper && varko.PlayerState != "LightAttack";
    // At most one of the two lights is on. Crossing LightSpeed lets the other fade, so they
    // overlap for a moment. The light attack hides the particles but leaves the lights alone.
    Pulse(*SuperLight, varko.IsSuper && !isFast, 0.75f);
    Pulse(*LightSpeedLight, varko.IsSuper && isFast, 1);
    AimAura();
    RaibowGemParticles.Emit(showsAura && !isFast);
    LightSpeedFX.Emit(showsAura && isFast);
}

// The first matching group decides the rotation. Moves along a path copy the mesh, hanging moves
// tilt it a quarter turn, and free flight turns gradually toward the velocity.
void VarkoEffects::AimAura() const {
    VarkoNew& varko = Varko();
    const Name state = varko.PlayerState;
    SceneObject& pivot = *SuperFXPivot;
    if (state.IsAnyOf("LightDash", "Grinding", "Path", "WaterSlide", "Orca")) {
        pivot.SetRotation(varko.Mesh->Rotation());
    } else if (state.IsAnyOf("Pole", "Hold", "ChainJump")) {
        pivot.SetRotation(varko.Mesh->Rotation() * Euler(state == "Pole" ? -90 : 90, 0, 0));
    } else if (varko.IsGrounded() || state == "Transform") {
        // Local to the parent, unlike the other branches: speed 0 gives 90 degrees, 10 gives 45
        // and 20 gives 0.
        pivot.SetLocalRotation(Euler(Lerp(90, 0, varko.CurSpeed / AuraLevelSpeed), 0, 0));
    } else {
        pivot.SetRotation(
            Lerp(pivot.Rotation(), LookRotation(varko._Rigidbody->Velocity()), DeltaTime() * AuraTurnRate));
    }
    if (state == "Result") pivot.SetLocalPosition(HipBone->LocalPosition() + HipBone->Right() * AuraHipOffset);
}

} // namespace game
