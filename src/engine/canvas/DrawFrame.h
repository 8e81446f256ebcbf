#pragma once

namespace engine {

class RenderTexture;

/// Draws all that the player sees: the cameras, then the screen's canvases at the full size of `output`, whatever the
/// scene's resolution. The `OnGuiPass` hooks run once the cameras' scenes are drawn, before their post-processing and
/// the canvases.
void DrawFrame(RenderTexture& output);

/// Makes a scene that has just loaded ready to draw (`PrepareToDraw`), and paints its canvases once unseen, so that
/// their glyphs and pictures are in GL's memory before the first frame that shows them. Runs no hooks.
void PrepareFrame();

} // namespace engine
