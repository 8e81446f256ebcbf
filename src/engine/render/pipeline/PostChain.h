#pragma once

#include "engine/math/Matrix4.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;
class VolumetricLight;

/// Turns the drawn scene into the picture that is shown. Anti-aliasing, bloom and grading share one full-size pass,
/// which also finds SMAA's edges; SMAA's blend then redoes the pixels along them. Motion blur, ambient occlusion and
/// scattered light add passes of their own, which read the scene's depth.
class PostChain {
public:
    void Run(RenderTexture& scene, RenderTexture& output);

    /// Motion blur then starts afresh, as after a picture that was not shown.
    void ForgetMotion() { LastViewProjection.reset(); }

private:
    /// The light of what glows, blurred, at a fraction of the size.
    TemporaryTexture GatherGlow(RenderTexture& scene) const;
    TemporaryTexture Occlusion(RenderTexture& scene, int quality);
    TemporaryTexture Shafts(RenderTexture& scene, const Camera& camera, const VolumetricLight& air, bool half);
    /// The last pass with SMAA, which blends along edges only where it found them.
    void FinishAlongEdges(RenderTexture& source, RenderTexture& target);
    void Smear(RenderTexture& scene, RenderTexture& target, const Camera& camera);
    void Configure(const Camera* camera);
    void SetFlare(const Camera& camera);

    Material Bloom{"Bloom"};
    Material Finish{"Finish"};
    Material Occluder{"Occlusion"}, Scatter{"Shafts"}, Blur{"MotionBlur"};
    std::optional<Matrix4> LastViewProjection; ///< of the main camera, in the last picture
};

} // namespace engine
