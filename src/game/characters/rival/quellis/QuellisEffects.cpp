/*
 * Shows psychic power as particles and body glow, and spawns the bursts of the moves. Each frame
 * it reads the character's state, speed and aura flag through PM and sets the aura, the two hand
 * effects and the material values from them, changing nothing on the character itself. The Create
 * methods stand apart from that loop: the move code calls them once at the moment of a burst, and
 * they keep no record of what they spawn.
 */
#include "game/characters/rival/quellis/QuellisEffects.h"

#include "engine/render/Renderer.h"
#include "game/characters/rival/quellis/Quellis.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerManager.h"
#include "game/player/cosmetics/UpgradeModels.h"

namespace game {
namespace {

constexpr float RimGoal = 0.75f;
constexpr float GlowGoal = 0.3f; ///< our body shader whites the body out well before 1
constexpr float GlowRate = 10; ///< a second

} // namespace

ENGINE_REGISTER(QuellisEffects);

void QuellisEffects::Register(ClassTable<QuellisEffects>& table) {
    table.Base<EffectsBase>();
    table.Field("PsiGlows", &QuellisEffects::PsiGlows);
    table.Field("PsiPoints", &QuellisEffects::PsiPoints);
    table.Field("PsiAuraFX", &QuellisEffects::PsiAuraFX);
    table.Field("PsiLeftHandFX", &QuellisEffects::PsiLeftHandFX);
    table.Field("PsiRightHandFX", &QuellisEffects::PsiRightHandFX);
    table.Field("PsiTrailFX", &QuellisEffects::PsiTrailFX);
    table.Field("UpheaveFX", &QuellisEffects::UpheaveFX);
    table.Field("PsychoSmashFX", &QuellisEffects::PsychoSmashFX);
    table.Field("GrabAllActivateFX", &QuellisEffects::GrabAllActivateFX);
    table.Field("GrabAllFX", &QuellisEffects::GrabAllFX);
    table.Field("TeleDashFX", &QuellisEffects::TeleDashFX);
    table.Field("PsychoShockFX", &QuellisEffects::PsychoShockFX);
}

void QuellisEffects::FrameTick() {
    EffectsBase::FrameTick();
    if (!PM || !PM->quellis) return;
    const Quellis& quellis = *PM->quellis;
    const Name state = quellis.GetState();
    const bool isOn = quellis.UsePsiElements;
    const bool isStill = quellis.CurSpeed == 0;
    // Both hands glow through the whole of GrabAll, but in PsychicShot just until the ball leaves,
    // when FirePsychicShot turns true.
    const bool aims = state == "GrabAll" || (state == "PsychicShot" && !quellis.FirePsychicShot);
    PsiAuraFX.Emit(isOn);
    // The right hand also marks a smash while it charges. PSmashState 1 means the throw has been
    // let go, and the hand goes dark even though the state runs on.
    PsiRightHandFX.Emit(isOn && ((state == "Ground" && isStill) ||
                                 (state == "PsychoSmash" && quellis.PSmashState == 0) || aims));
    // On the ground the left hand joins in only while something live is held, so standing still
    // with empty hands lights the right one alone.
    PsiLeftHandFX.Emit(isOn && ((state == "Ground" && quellis.IsHolding() && isStill) || aims));
    for (const Ref<Renderer>& body : quellis.PlayerRenderers) {
        if (body) UpdateGlow(*body, isOn);
    }
    for (const Ref<Renderer>& upgrade : UpgradeModels::Worn(quellis.Upgrades)) UpdateGlow(*upgrade, isOn);
}

void QuellisEffects::UpdateGlow(Renderer& renderer, bool isOn) const {
    PropertyBlock& block = renderer.Properties();
    // The share of the remaining gap closed in this frame. At 60 frames a second it is 10 / 60,
    // about 0.17, so a rim at 0 moves to about 0.125 on its way to 0.75 in the first frame, then
    // by smaller steps.
    const float rate = GlowRate * DeltaTime();
    block.SetColor("_ExtFresColor", PsiGlows[0]);
    block.SetColor("_ExtGlowColor", PsiGlows[1]);
    block.SetFloat("_ExtPulseSpd", 1);
    block.SetFloat("_ExtFresPower", 1);
    block.SetFloat("_ExtFresThre", Lerp(block.GetFloat("_ExtFresThre"), isOn ? RimGoal : 0.0f, rate));
    block.SetFloat("_GlowInt", Lerp(block.GetFloat("_GlowInt"), isOn ? GlowGoal : 0.0f, rate));
    block.SetColor("_OutlineColor", PsiGlows[0]);
    block.SetColor("_OutlinePulseColor", PsiGlows[1]);
    block.SetFloat("_OutlinePulseSpd", 1);
    // The outline switches at once, while the rim and glow above fade in and out.
    block.SetFloat("_OutlineInt", isOn ? 1 : 0);
}

void QuellisEffects::CreatePsiTrailFX() const {
    for (const Ref<SceneObject>& point : PsiPoints) {
        if (point) SpawnEffect(PsiTrailFX, point->Position(), {}, point);
    }
}

void QuellisEffects::CreateUpheaveFX() const {
    // Passes his own object along as well, which the smash, grab, dash and shock bursts below do
    // not; those get a position and rotation alone.
    SpawnEffect(UpheaveFX, Position() + Forward() * 0.25f, Rotation(), Object());
}

void QuellisEffects::CreatePsychoSmashFX() const { SpawnEffect(PsychoSmashFX, Position() + Up() * 0.4f, Rotation()); }

void QuellisEffects::CreateGrabAllActivateFX() const {
    SpawnEffect(GrabAllActivateFX, Position() + Up() * 0.25f, Rotation());
}

void QuellisEffects::CreateGrabAllFX() const { SpawnEffect(GrabAllFX, Position() + Up() * 0.25f, Rotation()); }

void QuellisEffects::CreateTeleDashFX() const { SpawnEffect(TeleDashFX, Position() + Up() * 0.25f, Rotation()); }

void QuellisEffects::CreatePsychoShockFX() const {
    SpawnEffect(PsychoShockFX, Position() - Up() * 0.1f, Rotation());
}

} // namespace game
