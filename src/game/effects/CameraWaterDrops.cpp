/*
 * Sets the emission of the lens drops from IsBlocked, then clears the flag, so a block lasts one
 * tick unless it is set again.
 */
#include "game/effects/CameraWaterDrops.h"

#include "engine/render/effects/ParticleSystem.h"

namespace game {

ENGINE_REGISTER(CameraWaterDrops);

void CameraWaterDrops::Register(ClassTable<CameraWaterDrops>& table) { table.Field("FX", &CameraWaterDrops::FX); }

void CameraWaterDrops::FrameTick() {
    for (const Ref<ParticleSystem>& drops : FX) {
        if (drops) drops->Emitting = !IsBlocked;
    }
    IsBlocked = false;
}

} // namespace game
