#pragma once

#include "game/Engine.h"

namespace engine {
class Camera;
class Renderer;
} // namespace engine

namespace game {

/// An enemy's floating health bar. Its enemy places, scales and fills it.
class GaugeController : public Component {
public:
    float FillAmount = 1; ///< 0 to 1
    Ref<Renderer> _renderer;

    void FrameTick() override;
    static void Register(ClassTable<GaugeController>& table);

private:
    Ref<Camera> MainCamera;
};

} // namespace game
