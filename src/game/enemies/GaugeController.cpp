/*
 * Turns the bar to face the main camera and passes its fill to the shader in each frame.
 */
#include "game/enemies/GaugeController.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game {

ENGINE_REGISTER(GaugeController);

void GaugeController::Register(ClassTable<GaugeController>& table) {
    table.Field("FillAmount", &GaugeController::FillAmount);
    table.Field("_renderer", &GaugeController::_renderer);
}

void GaugeController::FrameTick() {
    // Looked up again once the old camera is gone.
    if (!MainCamera) MainCamera = Camera::Main();
    if (MainCamera) Object().SetForward(-MainCamera->Forward());
    _renderer->Properties().SetFloat("_Fill", FillAmount);
}

} // namespace game
