#pragma once

#include "engine/render/gl/VertexArray.h"

namespace engine {

/// Covers the bound target with the program in use, whose vertex stage is that of "include/FullScreen.glsl".
void DrawFullScreen();

} // namespace engine
