/*
 * Adds to a texture offset in proportion to the frame time, so the scrolling speed does not depend
 * on the frame rate.
 */
#include "game/effects/water/Water.h"

#include "engine/render/Renderer.h"

namespace game {

ENGINE_REGISTER(Water);

void Water::OnStarted() { _renderer = GetComponent<engine::Renderer>(); }

void Water::FrameTick() {
    if (!_renderer) return;
    _uvOffset += Vector2{0.051f, 0.091f} * DeltaTime();
    _renderer->Properties().SetUvTransform({1, 1}, _uvOffset);
}

} // namespace game
