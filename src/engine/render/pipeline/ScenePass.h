#pragma once

#include "engine/render/Render.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/Collector.h"
#include "engine/render/pipeline/ViewUniforms.h"

namespace engine {

class ShaderProgram;

/// Draws a camera's view: shadows, opaque surfaces, sky, blended surfaces. It runs no game code, so one of these
/// serves every camera, however they nest.
class ScenePass {
public:
    ScenePass();

    /// Uploads the meshes of the active scene and compiles its shaders, which its first picture would otherwise do.
    void Prepare();

    /// Leaves the depth test, culling and blending off. The passes of a camera on screen are timed one by one.
    /// `meanwhile` runs once the opaque surfaces and the sky have been sent, while they are filled.
    void Draw(const Camera& camera, RenderTexture& target, bool isOnScreen = false, const Meanwhile& meanwhile = {});

    /// The part of the last picture drawn in which what it drew may lie: empty when it drew nothing, none when that
    /// may be all of it.
    std::optional<PixelArea> DrawnArea() const;

private:
    void DrawBatches(const DrawQueue& queue, std::span<const DrawQueue::Batch> batches, const View& view);
    void DrawSky(const View& view);

    /// Gives soft effects the depth that the opaque surfaces left. GL leaves a texture that is read and attached at
    /// once undefined, so where they come together among the blended surfaces they draw into the target's colours
    /// alone, and fade out behind what its depth holds as though they were tested against it. Elsewhere, and where
    /// the target's depth is no texture, they read a copy of it.
    void ShareSceneDepth(const View& view, RenderTexture& target, std::span<const DrawQueue::Batch> blended);
    /// Binds `SoftTarget` whole, or its colours alone, for a soft effect that reads its depth.
    void BindTarget(bool colorsAlone);
    /// The part of the picture in which soft effects may stand; none for all of it.
    std::optional<PixelArea> SoftArea(const View& view) const;

    /// Draws the opaque surfaces again, as they were drawn, and adds up the fragments that passed the depth test.
    void CountFragments(const View& view);

    /// Draws a triangle with each shader of the scene, out of sight.
    void Rehearse();
    /// Draws a triangle in each state in which the rehearsal's queues will draw, into the target bound.
    void DrawEachState(bool mayCountMore);

    /// Null when the shader is broken.
    const ShaderProgram* UseMaterial(const DrawItem& item, bool pastShadows = false);
    void ChooseKeywords(const DrawItem& item, bool pastShadows);
    void BindSharedTextures(const ShaderProgram& program);

    /// A software renderer places triangles on the calling thread, and its other threads fill none of them before a
    /// flush. Flushing along the way lets both work at once; a phone's chip would only lose by it.
    const bool FlushesEarly;

    Collector::Queues Queues;
    ViewUniforms Uniforms;
    Texture Noise;
    Texture* SceneDepth = nullptr;                  ///< during the blended surfaces, when soft ones are among them
    std::optional<TemporaryTexture> SceneDepthCopy; ///< where the target's depth is no texture
    RenderTexture* SoftTarget = nullptr; ///< whose colours soft effects draw into alone, while they read its depth
    bool DrawsColorsAlone = false;       ///< into `SoftTarget`, as bound now
    Vector4 SceneDepthParams;            ///< near and far clip, and the half sizes at a distance of one
    Matrix4 LastViewProjection;          ///< of the last view drawn, with its size and near clip
    PixelSize LastSize;
    float LastNearClip = 0;
    std::vector<Name> Keywords;
    bool MorePointLights = false; ///< in the view being drawn, more than four point lights count
    bool Rehearsing = false;      ///< then shadows count as on whenever the options have them, whatever was drawn last
    Name RehearsedScene;
};

} // namespace engine
