#pragma once

#include "engine/render/RenderTexture.h"

#include <functional>

namespace engine {

class Camera;

/// What drawing has cost: `Service<DrawStats>()`.
struct DrawStats {
    int DrawCalls = 0; ///< since the last `DrawCameras` began
    long long Triangles = 0;

    /// Whether the opaque surfaces of the view on screen are drawn once more, to count the fragments that they shade:
    /// a pixel that several surfaces cover, each nearer than the one before, pays for all of them.
    bool CountsFragments = false;
    long long Fragments = 0, CoveredPixels = 0;
};

/// Work for the processor alone that a frame's drawing runs once it has sent the opaque surfaces of the picture on
/// screen: a renderer that fills the pixels after the calls have been sent then does it beside them.
using Meanwhile = std::function<void()>;

/// Draws one camera's view, enabled or not, then runs the `OnImageRendered` hooks of its object in their order.
/// May be called from any hook, those included. Does nothing without a GL context. `meanwhile` runs once, even so.
void Render(const Camera& camera, RenderTexture& target, const Meanwhile& meanwhile = {});

/// Makes the active scene ready to draw: uploads its meshes and compiles its shaders, asleep or awake, and those of
/// what spawns, and draws it once unseen, so that neither its first picture nor play stalls. Called as a scene has
/// loaded, while the picture before it is still shown; its first picture does it when nothing has. Does nothing
/// without a GL context.
void PrepareToDraw();

/// Draws a frame: every enabled camera at the screen's size, then post-processing, scaled to fill `output`. Leaves
/// `output` bound for the interface, with no depth test, culling or blending. Without a camera it is black.
/// `meanwhile` runs once, in the first camera that draws on screen, or before the black picture of none.
void DrawCameras(RenderTexture& output, const Meanwhile& meanwhile = {});

} // namespace engine
