/*
 * Shows the looks that go with Torva's state. FrameTick polls that state and switches each
 * particle group on or off every frame, so no move has to stop its own effect; the hand trails are
 * instead spawned once, when a move starts and calls for them.
 */
#include "game/characters/companion/torva/TorvaEffects.h"

#include "game/characters/companion/torva/Torva.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerManager.h"

namespace game {

ENGINE_REGISTER(TorvaEffects);

void TorvaEffects::Register(ClassTable<TorvaEffects>& table) {
    table.Base<EffectsBase>();
    table.Field("HandBones", &TorvaEffects::HandBones);
    table.Field("FireClawTransform", &TorvaEffects::FireClawTransform);
    table.Field("AccelJumpFX", &TorvaEffects::AccelJumpFX);
    table.Field("FireClawFX", &TorvaEffects::FireClawFX);
    table.Field("SpinningClawFX", &TorvaEffects::SpinningClawFX);
    table.Field("TorvaTrailFX", &TorvaEffects::TorvaTrailFX);
    table.Field("AccelJumpTrailFX", &TorvaEffects::AccelJumpTrailFX);
    table.Field("CrowAttackTrailFX", &TorvaEffects::CrowAttackTrailFX);
}

void TorvaEffects::CreateTrails(const Asset<Template>& trail) const {
    for (const Ref<SceneObject>& bone : HandBones) {
        if (bone) SpawnEffect(trail, bone->Position(), bone->Rotation(), bone);
    }
}

void TorvaEffects::FrameTick() {
    EffectsBase::FrameTick();
    // PM->torva is set by Torva::OnCreated; before that only the base effects run.
    if (!PM || !PM->torva) return;
    const Torva& torva = *PM->torva;
    const Name state = torva.GetState();
    UpdateJumpBallFX(state == "Jump" && torva.JumpAnimation == PlayerBase::Spinning);
    AccelJumpFX.Emit(state == "AccelJump" && torva.ReachedApex);
    if (FireClawTransform) {
        // Homing has its own direction; the other states follow the velocity. At rest there is no
        // direction, and the flames keep their last turn.
        const Vector3 along = state == "Homing" ? torva.HomingDirection : Normalized(torva.Velocity());
        if (along != Vector3::Zero) FireClawTransform->SetRotation(LookRotation(along));
    }
    FireClawFX.Emit(state.IsAnyOf("FireClaw", "Homing"));
    SpinningClawFX.Emit(state == "SpinningClaw");
}

} // namespace game
