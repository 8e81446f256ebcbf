/*
 * Eases the world's time scale toward half speed while IsOnSlowdown is set and back to 1
 * otherwise, leaving it alone during a pause. The flag is set from outside; the tick only takes it
 * back, for another character or in the result state.
 */
#include "game/effects/CameraEffects.h"

#include "game/core/flow/GameManager.h"
#include "game/effects/CameraWaterDrops.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

constexpr float SlowTimeScale = 0.5f;
constexpr float SlowdownRate = 3; ///< change of the time scale per real second

} // namespace

ENGINE_REGISTER(CameraEffects);

void CameraEffects::Register(ClassTable<CameraEffects>& table) {
    table.Field("Camera", &CameraEffects::Camera);
    table.Field("CameraWaterDrops", &CameraEffects::CameraWaterDrops);
    table.ReadOnly("IsOnSlowdown", &CameraEffects::IsOnSlowdown);
}

void CameraEffects::FrameTick() {
    const GameManager::State gameState = GameManager::Instance()->GameState;
    if (gameState != GameManager::State::Paused) {
        // Steps by unscaled time, so the ramp does not slow itself down: 1 to 0.5 at 3 per second
        // takes about 0.17 s.
        SetTimeScale(MoveTowards(TimeScale(), IsOnSlowdown ? SlowTimeScale : 1, UnscaledDeltaTime() * SlowdownRate));
    }
    if (!Camera->PlayerBase->Is(PlayerBase::Prefab::varko_new) || gameState == GameManager::State::Result) IsOnSlowdown = false;
}

} // namespace game
