/*
 * Keeps the running texture offset and the renderer that is looked up once at the start; Register
 * exposes no fields.
 */
#pragma once

#include "game/Engine.h"

namespace engine {
class Renderer;
}

namespace game {

/// Water whose texture scrolls.
class Water : public Component {
public:
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<Water>&) {}

private:
    Vector2 _uvOffset;
    Ref<engine::Renderer> _renderer;
};

} // namespace game
