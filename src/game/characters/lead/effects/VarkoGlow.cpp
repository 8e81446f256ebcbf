/*
 * Colours the body, the worn upgrades and the shoes after the chosen gem, and steers the super
 * form's aura and lights. The glow has two independent parts: the gem sets the colour, and a
 * running power decides whether the rim and outline show. Values are mostly eased from what the
 * material or property block already holds, so the methods must run each frame for a change to
 * finish. The shoes follow `GemSelector`, whereas the glow follows `ActiveGem`.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/characters/lead/effects/VarkoEffects.h"
#include "game/core/options/Settings.h"
#include "game/effects/glow/Glow.h"
#include "game/player/cosmetics/UpgradeModels.h"

namespace game {
namespace {

constexpr float RimThreshold = 0.75f;
constexpr float MachGlowRate = 20; ///< per second
constexpr float LightSpeed = 40;   ///< from which the aura streams
constexpr float LightPulseDepth = 0.5f;

void TintGlow(PropertyBlock& block, Color glow, Color outline) {
    block.SetColor("_ExtFresColor", glow);
    block.SetColor("_ExtGlowColor", glow);
    block.SetColor("_OutlineColor", outline);
}

} // namespace

void VarkoEffects::RegisterGlow(ClassTable<VarkoEffects>& table) {
    table.Field("NormalRenderers", &VarkoEffects::NormalRenderers);
    table.Field("MachSpeedGlow", &VarkoEffects::MachSpeedGlow);
    table.Field("SlowdownGlow", &VarkoEffects::SlowdownGlow);
    table.Field("TornadoGlow", &VarkoEffects::TornadoGlow);
    table.Field("PurpleGlow", &VarkoEffects::PurpleGlow);
    table.Field("SuperGlow", &VarkoEffects::SuperGlow);
    table.Field("GemShoeColors", &VarkoEffects::GemShoeColors);
    table.Field("NormalShoesFX", &VarkoEffects::NormalShoesFX);
    table.Field("GemShoesFX", &VarkoEffects::GemShoesFX);
    table.Field("RaibowGemParticles", &VarkoEffects::RaibowGemParticles);
}

void VarkoEffects::UpdateGlow() const {
    const VarkoNew& varko = Varko();
    const bool isPowerRunning = varko.UsingBlueGem || varko.UsingRedGem || IsTornadoUp() || varko.UsingPurpleGem;

    for (const Ref<Renderer>& body : NormalRenderers) ShowGemGlow(*body, isPowerRunning);
    UpdateSkin();
    for (const Ref<Renderer>& upgrade : UpgradeModels::Worn(varko.Upgrades)) {
        // The rainbow gem has no entry in `GemGlow`, so the call below leaves this tint in place.
        // For the four gems that have one, the tint comes from there instead.
        if (varko.ActiveGem == VarkoNew::Gem::Rainbow) TintGlow(upgrade->Properties(), SuperGlow, SkinColor());
        // Upgrades also light up throughout the super form, whereas the normal body above lights
        // up only for a running gem power.
        ShowGemGlow(*upgrade, isPowerRunning || varko.IsSuper);
    }
}

void VarkoEffects::ShowGemGlow(Renderer& renderer, bool isLit) const {
    PropertyBlock& block = renderer.Properties();
    // With no glow for the gem, the last colour is kept, so a rim that is still fading out does
    // not change colour on the way.
    if (const auto glow = GemGlow()) TintGlow(block, *glow, *glow);
    block.SetFloat("_ExtPulseSpd", 1);
    block.SetFloat("_ExtFresPower", 1);
    // The faster rate applies only while the blue gem is in use. Once it stops, the rim fades at
    // the common rate.
    Glow::Ease(block, "_ExtFresThre", isLit ? RimThreshold : 0, Varko().UsingBlueGem ? MachGlowRate : Glow::EaseRate);
    Glow::ShowOutline(block, isLit);
}

std::optional<Color> VarkoEffects::GemGlow() const {
    switch (Varko().ActiveGem) {
    case VarkoNew::Gem::Blue: return MachSpeedGlow;
    case VarkoNew::Gem::Red: return SlowdownGlow;
    case VarkoNew::Gem::Green: return TornadoGlow;
    case VarkoNew::Gem::Purple: return PurpleGlow;
    // An empty result means that the block's colour is to be left alone, not that the glow is
    // black.
    default: return std::nullopt;
    }
}

void VarkoEffects::UpdateShoes() {
    const int gem = Varko().GemSelector;
    // An id of 0 stands for no gem.
    const bool hasGem = gem != 0;
    const bool isRainbow = gem == static_cast<int>(VarkoNew::Gem::Rainbow);
    const Color color = isRainbow ? RainbowColor() : GemShoeColors.OrNone(gem);
    // With this option the custom shoes keep their own look and only glow. The early return also
    // leaves `PlayShoeSwitchFX` as it was, so no puff plays in this mode.
    if (Settings::Options().GemShoesType != 0) {
        for (const Asset<Material>& shoes : NormalGemShoeMats) {
            Glow::Ease(*shoes, "_GlowColor", color);
            Glow::Ease(*shoes, "_GlowInt", hasGem ? ShoeGlow : 0);
        }
        return;
    }
    for (const Asset<Material>& shoes : GemShoeMats) Glow::Ease(*shoes, "_Color", color);
    // The exchange stores the new state and returns the old one, so the puff plays only on a
    // change between gem and no gem. Going from gem 1 to gem 2 is true on both sides and plays
    // nothing.
    if (std::exchange(PlayShoeSwitchFX, hasGem) != hasGem) (hasGem ? GemShoesFX : NormalShoesFX).Play();
}

void VarkoEffects::UpdateAura() const {
    const VarkoNew& varko = Varko();
    // The limit of 40 lies above the top running speed of 25 and the speed-up's 34, so plain
    // running keeps the calmer aura.
    const bool isFast = varko.CurSpeed >= LightSpeed;
    // The light attack hides both auras, but the lights below do not look at this flag and go on
    // pulsing.
    const bool showsAura = varko.IsSuper && varko.PlayerState != "LightAttack";
    UpdateLights(isFast, LightPulseDepth);
    // Runs in the normal form too, so the pivot is already turned the right way when the aura
    // first shows.
    AimAura();
    RaibowGemParticles.Emit(showsAura && !isFast);
    LightSpeedFX.Emit(showsAura && isFast);
}

void VarkoEffects::AimAura() const {
    const Name state = Varko().PlayerState;
    // The order of the tests matters: these states come before the ground test, so a character who
    // grinds or slides while grounded still has the aura follow his model and not his speed.
    if (state.IsAnyOf("LightDash", "Grinding", "Path", "WaterSlide", "Orca")) AimAuraWithModel(0);
    else if (state.IsAnyOf("Pole", "Hold", "ChainJump")) AimAuraWithModel(state == "Pole" ? -90 : 90);
    else if (Varko().IsGrounded() || state == "Transform") AimAuraBySpeed();
    else AimAuraAlongFlight();
    // A separate test after the chain, since it sets the position while the branches above set the
    // rotation.
    if (state == "Result") MoveAuraToHips();
}

} // namespace game
