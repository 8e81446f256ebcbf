#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/drawing/Painter.h"

namespace engine {

/// The size of the picture, or without one of the caption's box.
Vector2 NaturalSize(const Sprite& sprite);

/// Stretches the picture over the area, apart from a margin of `slice`, and fits the caption into it.
void PaintSprite(Painter& painter, const Sprite& sprite, const Area& area, const Painter::Brush& brush,
                 float slice = 0);

} // namespace engine
