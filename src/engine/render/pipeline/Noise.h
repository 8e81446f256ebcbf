#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Uploads the tiling noise of "include/Noise.glsl" into a texture.
void PaintNoise(Texture& texture);

} // namespace engine
