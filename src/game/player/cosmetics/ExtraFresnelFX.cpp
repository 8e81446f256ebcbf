/*
 * Writes rim, outline and glow values into the property blocks of the character's renderers and of
 * its worn upgrades. FrameTick sends each renderer through Light, which works out the strengths
 * from the seconds since StartTime.
 */
#include "game/player/cosmetics/ExtraFresnelFX.h"

#include "engine/render/Renderer.h"
#include "game/effects/glow/Glow.h"
#include "game/player/cosmetics/UpgradeModels.h"

namespace game {

ENGINE_REGISTER(ExtraFresnelFX);

void ExtraFresnelFX::Register(ClassTable<ExtraFresnelFX>& table) {
    table.Field("FXBehaviour", &ExtraFresnelFX::FXBehaviour);
    table.Field("Renderers", &ExtraFresnelFX::Renderers);
    table.Field("Upgrades", &ExtraFresnelFX::Upgrades);
    table.Field("PsiGlows", &ExtraFresnelFX::PsiGlows);
    table.Field("ThresholdInts", &ExtraFresnelFX::ThresholdInts);
    table.Field("GlowTexInts", &ExtraFresnelFX::GlowTexInts);
    table.Field("Timer", &ExtraFresnelFX::Timer);
    table.Field("ThresholdCurve", &ExtraFresnelFX::ThresholdCurve);
    table.Field("GlowTexCurve", &ExtraFresnelFX::GlowTexCurve);
    table.ReadOnly("StartTime", &ExtraFresnelFX::StartTime);
}

void ExtraFresnelFX::FrameTick() {
    for (const Ref<Renderer>& renderer : Renderers) Light(*renderer);
    // Worn gives an empty span for missing upgrades or with the option against them, so neither
    // needs a check here.
    for (const Ref<Renderer>& renderer : UpgradeModels::Worn(Upgrades)) Light(*renderer);
}

void ExtraFresnelFX::Light(Renderer& renderer) const {
    PropertyBlock& block = renderer.Properties();
    for (const Name name : {"_ExtFresColor", "_OutlineColor"}) block.SetColor(name, PsiGlows[0]);
    for (const Name name : {"_ExtGlowColor", "_OutlinePulseColor"}) block.SetColor(name, PsiGlows[1]);
    for (const Name name : {"_ExtPulseSpd", "_OutlinePulseSpd", "_ExtFresPower"}) block.SetFloat(name, 1);

    const float elapsed = Since(StartTime);
    // Either reads the curve or eases toward one of two goals. With Timer at 2, the goal is still
    // x at exactly 2 seconds and y after that.
    const auto drive = [&](Name name, Vector2 goals, const FloatCurve& curve) {
        if (FXBehaviour == Type::AnimationCurve) block.SetFloat(name, curve.Evaluate(elapsed));
        else Glow::Ease(block, name, elapsed > Timer ? goals.y : goals.x);
    };
    // The rim and the outline share goals and curve, so they are driven alike.
    drive("_ExtFresThre", ThresholdInts, ThresholdCurve);
    drive("_OutlineInt", ThresholdInts, ThresholdCurve);
    drive("_GlowInt", GlowTexInts, GlowTexCurve);
}

} // namespace game
