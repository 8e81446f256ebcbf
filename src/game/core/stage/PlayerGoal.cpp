/*
 * Publishes the goal's two camera points as fields, and lets code set both at once, with no check
 * on either.
 */
#include "game/core/stage/PlayerGoal.h"

namespace game {

ENGINE_REGISTER(PlayerGoal);

void PlayerGoal::Register(ClassTable<PlayerGoal>& table) {
    table.Field("Cam_Pos", &PlayerGoal::Cam_Pos);
    table.Field("Cam_Tgt", &PlayerGoal::Cam_Tgt);
}

void PlayerGoal::SetParameters(Vector3 cameraPosition, Vector3 cameraTarget) {
    Cam_Pos = cameraPosition;
    Cam_Tgt = cameraTarget;
}

} // namespace game
