/*
 * Shows the carrier's moves and the shield by reading his state and UsingShield afresh in each
 * frame. FrameTick hands the results to the particle groups, the trail and the outlines as plain
 * on or off values, so no move has to report its end. The two Create methods are different:
 * Princess calls them once, when a jump dash starts and when the shield is raised by the button.
 */
#include "game/characters/princess/PrincessEffects.h"

#include "engine/render/Renderer.h"
#include "game/characters/princess/Princess.h"
#include "game/effects/glow/Glow.h"
#include "game/player/PlayerManager.h"
#include "game/player/cosmetics/UpgradeModels.h"

namespace game {

ENGINE_REGISTER(PrincessEffects);

void PrincessEffects::Register(ClassTable<PrincessEffects>& table) {
    table.Base<EffectsBase>();
    table.Field("ShieldOrangeGlow", &PrincessEffects::ShieldOrangeGlow);
    table.Field("TrailColor", &PrincessEffects::TrailColor);
    table.Field("ShieldOrangeTrailColor", &PrincessEffects::ShieldOrangeTrailColor);
    table.Field("Trail", &PrincessEffects::Trail);
    table.Field("jumpDashParticles", &PrincessEffects::jumpDashParticles);
    table.Field("SlideParticles", &PrincessEffects::SlideParticles);
    table.Field("LightDashParticles", &PrincessEffects::LightDashParticles);
    table.Field("ShieldOrangeParticles", &PrincessEffects::ShieldOrangeParticles);
    table.Field("ShieldOrangeJumpDashParticles", &PrincessEffects::ShieldOrangeJumpDashParticles);
    table.Field("ShieldOrangeSlideParticles", &PrincessEffects::ShieldOrangeSlideParticles);
    table.Field("JumpDashStartPrefab", &PrincessEffects::JumpDashStartPrefab);
    table.Field("ShieldOrangeJumpDashStartPrefab", &PrincessEffects::ShieldOrangeJumpDashStartPrefab);
    table.Field("ShieldOrangeStartPrefab", &PrincessEffects::ShieldOrangeStartPrefab);
}

// Goes through PM->princess, since the flag belongs to Princess and not to the common base. It
// therefore needs Princess::OnCreated to have run.
bool PrincessEffects::IsShielded() const { return PM->princess->UsingShield; }

void PrincessEffects::CreateJumpDashFX() const {
    Instantiate(IsShielded() ? ShieldOrangeJumpDashStartPrefab : JumpDashStartPrefab, PM->Base->BodyCentre(),
                Rotation());
}

void PrincessEffects::CreateShieldFX() const {
    Instantiate(ShieldOrangeStartPrefab, PM->Base->BodyCentre(), Rotation(), Object());
}

void PrincessEffects::FrameTick() {
    EffectsBase::FrameTick();
    ShieldOrangeParticles.Emit(IsShielded());
    for (const Ref<Renderer>& body : PM->princess->PlayerRenderers) UpdateOutline(*body);
    // The worn upgrades are looked up again each frame, so one put on while the shield is up gets
    // its outline too.
    for (const Ref<Renderer>& upgrade : UpgradeModels::Worn(PM->princess->Upgrades)) UpdateOutline(*upgrade);
    UpdateMoves();
}

void PrincessEffects::UpdateOutline(Renderer& renderer) const {
    // The colour is set whether or not the outline shows; the next call alone turns it on or off.
    renderer.Properties().SetColor("_OutlineColor", ShieldOrangeGlow);
    Glow::ShowOutline(renderer.Properties(), IsShielded());
}

void PrincessEffects::UpdateMoves() {
    const Name state = PM->Base->GetState();
    // A jump dash that turns into a homing attack counts as one dash, so its particles and trail
    // run on without a gap.
    const bool isDashing = state.IsAnyOf("JumpDash", "Homing");
    // The plain and the shield groups have opposite conditions. If the shield drops in the middle
    // of a dash, one stops and the other starts in the same frame.
    jumpDashParticles.Emit(isDashing && !IsShielded());
    ShieldOrangeJumpDashParticles.Emit(isDashing && IsShielded());
    Trail.Update(isDashing, IsShielded() ? ShieldOrangeTrailColor : TrailColor);
    SlideParticles.Emit(state == "Slide" && !IsShielded());
    ShieldOrangeSlideParticles.Emit(state == "Slide" && IsShielded());
    // The light dash has a single group, which shows with or without the shield.
    LightDashParticles.Emit(state == "LightDash");
}

} // namespace game
