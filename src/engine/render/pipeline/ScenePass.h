#pragma once

#include "engine/render/pipeline/Collector.h"
#include "engine/render/pipeline/ViewUniforms.h"

namespace engine {

class ShaderProgram;

/// Draws a camera's view: shadows, opaque surfaces, sky, blended surfaces. It runs no game code, so one of these
/// serves every camera, however they nest.
class ScenePass {
public:
    ScenePass();

    /// Leaves the depth test, culling and blending off.
    void Draw(const Camera& camera, RenderTexture& target);

private:
    void DrawSurfaces(DrawQueue& queue, const View& view);
    void DrawSky(const View& view);

    /// Draws a triangle with each shader of the scene, out of sight, and uploads every mesh, so that play does not
    /// stall when one first comes into view.
    void Rehearse(View view, const Lighting& lighting);

    /// Null when the shader is broken.
    const ShaderProgram* UseMaterial(const DrawItem& item);
    void ChooseKeywords(const DrawItem& item);
    void BindSharedTextures(const ShaderProgram& program);

    Collector::Queues Queues;
    ViewUniforms Uniforms;
    Texture Noise;
    std::vector<Name> Keywords;
    Name RehearsedScene;
};

} // namespace engine
