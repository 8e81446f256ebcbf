/*
 * Takes the main camera's object once at the start, then copies its x and z every frame while
 * keeping the model's own height.
 */
#include "game/effects/weather/SkyboxModel.h"

#include "engine/render/Camera.h"

namespace game {

ENGINE_REGISTER(SkyboxModel);

void SkyboxModel::OnStarted() {
    if (const auto camera = Camera::Main()) PlayerCamera = camera->Object();
}

void SkyboxModel::FrameTick() {
    if (!PlayerCamera) return;
    const Vector3 camera = PlayerCamera->Position();
    SetPosition({camera.x, Position().y, camera.z});
}

} // namespace game
