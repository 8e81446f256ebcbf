/*
 * Requests the area change once, for the first living player to enter; while Scene is empty,
 * entries do not use the portal up.
 */
#include "game/objects/events/ScenePortal.h"

#include "game/core/flow/Game.h"

namespace game {

ENGINE_REGISTER(ScenePortal);

void ScenePortal::Register(ClassTable<ScenePortal>& table) {
    table.Base<ObjectBase>();
    table.Field("Scene", &ScenePortal::Scene);
}

void ScenePortal::OnVolumeEnter(Collider& other) {
    if (Scene.empty() || Used || !GetLivingPlayer(other)) return;
    Used = true;
    Game::ChangeArea(Scene);
}

} // namespace game
