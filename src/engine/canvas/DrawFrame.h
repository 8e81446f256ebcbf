#pragma once

namespace engine {

class RenderTexture;

/// Draws all that the player sees: the cameras, then the screen's canvases at the full size of `output`, whatever the
/// scene's resolution. The `OnGuiPass` hooks run between the two.
void DrawFrame(RenderTexture& output);

} // namespace engine
