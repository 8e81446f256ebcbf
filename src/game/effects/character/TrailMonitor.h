#pragma once

#include "game/Engine.h"

namespace engine {
class Camera;
class Renderer;
class RenderTexture;
} // namespace engine

namespace game {

/// A screen that shows the picture of a camera that draws into a texture, such as the trails that a `Snow` camera
/// gathers. The camera draws only while the screen is within `SeenWithin` of the main camera.
class TrailMonitor : public Component {
public:
    Ref<engine::Camera> Source;
    float SeenWithin = 80; ///< units

    void OnStarted() override;
    void LateFrameTick() override;
    static void Register(ClassTable<TrailMonitor>& table);

private:
    Ref<engine::Renderer> Screen;
    const engine::RenderTexture* Shown = nullptr;
};

} // namespace game
