#pragma once

#include "game/Engine.h"

namespace engine {
class Renderer;
class Texture;
} // namespace engine

namespace game {

/// Caustics cast by water, as a flip-book on the object's material.
class WaterCaustics : public Component {
public:
    float FPS = 30;
    List<Asset<engine::Texture>> Frames;
    int FrameIndex = 0;

    void NextFrame();
    void OnStarted() override;
    static void Register(ClassTable<WaterCaustics>& table);

private:
    Ref<engine::Renderer> Proj;
};

} // namespace game
