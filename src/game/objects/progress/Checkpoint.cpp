/*
 * Records a respawn point when a player passes through, then lights the gate. OnVolumeEnter runs
 * once per object, guarded by IsActive, and leaves the attempt's data to Save. Save also decides
 * IsAlreadyTriggered, which ShowColor reads to choose between a gradual glow and full colour at
 * once. FrameTick drives that glow, and does nothing until the gate is active.
 */
#include "game/objects/progress/Checkpoint.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/core/audio/Sounds.h"
#include "game/core/flow/GameManager.h"
#include "game/player/PlayerBase.h"
#include "game/ui/UI.h"

namespace game {

ENGINE_REGISTER(Checkpoint);

void Checkpoint::Register(ClassTable<Checkpoint>& table) {
    table.Base<ObjectBase>();
    table.Field("Renderer", &Checkpoint::Renderer);
    table.Field("Animator", &Checkpoint::Animator);
    table.Field("Audio", &Checkpoint::Audio);
    table.Field("Sound", &Checkpoint::Sound);
    table.Field("ParticleFX", &Checkpoint::ParticleFX);
    table.Field("LeftBarBall", &Checkpoint::LeftBarBall);
    table.Field("RightBarBall", &Checkpoint::RightBarBall);
    table.Field("InativeColor", &Checkpoint::InativeColor);
    table.Field("ActiveColor", &Checkpoint::ActiveColor);
    table.ReadOnly("IsActive", &Checkpoint::IsActive);
    table.ReadOnly("IsAlreadyTriggered", &Checkpoint::IsAlreadyTriggered);
    table.ReadOnly("StartTime", &Checkpoint::StartTime);
}

void Checkpoint::FrameTick() {
    if (!IsActive) return;
    ShowColor();
    Animator->SetBool("On Active", true);
}

void Checkpoint::OnVolumeEnter(Collider& other) {
    const auto player = GetPlayer(other);
    if (!player || IsActive) return;
    for (const auto ball : {LeftBarBall, RightBarBall}) Instantiate(ParticleFX, ball->Position(), {}, ball);
    PlayOn(*Audio, Sound);
    Save(*player);
    Animator->SetTrigger("On Checkpoint");
    // The glow is measured from here, so the time has to be in place before the next FrameTick
    // draws the active gate.
    StartTime = Now();
    IsActive = true;
}

void Checkpoint::Save(const PlayerBase& player) {
    const auto manager = GameManager::Instance();
    GameManager::PlayerData& attempt = manager->_PlayerData;
    // This has to be compared before the record is overwritten below, or each checkpoint would
    // find its own name there.
    IsAlreadyTriggered = attempt.checkpoint && attempt.checkpoint->SavePoint == Object().GetName();
    if (!IsAlreadyTriggered) {
        // Touching the same checkpoint again after a respawn keeps the time of the first save, and
        // the HUD does not announce it twice.
        manager->SaveTime = attempt.time;
        player.HUD->OnCheckpoint(attempt.time);
    }
    // The record is renewed even for a known checkpoint, since the player may now be a different
    // character.
    attempt.checkpoint = CheckpointData(Object(), player.PlayerNo, EnumName(player.PlayerPrefab), Object().GetName());
}

/// A new save glows up over one second.
void Checkpoint::ShowColor() {
    // A new save that is 0.25 seconds old gives a glow of 0.25, while a gate that already held the
    // record goes straight to 1.
    const float glow = IsAlreadyTriggered ? 1 : IsActive ? Since(StartTime) : 0;
    Renderer->Properties().SetColor("_Color", Lerp(InativeColor, ActiveColor, glow));
}

} // namespace game
