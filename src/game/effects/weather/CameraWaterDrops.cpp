/*
 * Drives the drop particles each frame from two inputs: the player's share of top speed, and a
 * block that other code raises in IsBlocked.
 */
#include "game/effects/weather/CameraWaterDrops.h"

#include "engine/render/effects/ParticleSystem.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(CameraWaterDrops);

void CameraWaterDrops::Register(ClassTable<CameraWaterDrops>& table) {
    table.Field("MainFX", &CameraWaterDrops::MainFX);
    table.Field("FX", &CameraWaterDrops::FX);
    table.Field("HeavyRain", &CameraWaterDrops::HeavyRain);
}

void CameraWaterDrops::OnStarted() {
    if (MainFX) MainFX->Object().SetActive(true);
}

void CameraWaterDrops::FrameTick() {
    if (!Player) Player = FindComponent<PlayerBase>();
    for (const Ref<ParticleSystem>& drops : FX) {
        if (drops) drops->Emitting = !IsBlocked;
    }
    // Cleared before the return below, so a block is used up even while there is no player.
    IsBlocked = false;
    if (!Player || !MainFX || !MainFX->Object().IsActive()) return;

    // A top speed of zero counts as standing still. At half speed the main rate is 50 in heavy
    // rain and 21.5 otherwise.
    ScaledPlayerSpeed = Player->MaximumSpeed > 0 ? Player->CurSpeed / Player->MaximumSpeed : 0;
    const float s = Clamp01(ScaledPlayerSpeed);
    MainFX->StartSpeed = Lerp(0.0f, 0.75f, s);
    if (MainFX->Emitting) MainFX->Rate = HeavyRain ? Lerp(25.0f, 75.0f, s) : Lerp(8.0f, 35.0f, s);
    if (FX.size() > 1 && FX[1] && FX[1]->Emitting) FX[1]->Rate = HeavyRain ? Lerp(8.0f, 18.0f, s) : Lerp(3.0f, 6.0f, s);
}

} // namespace game
