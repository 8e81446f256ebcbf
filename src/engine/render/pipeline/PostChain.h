#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

/// Turns the drawn scene into the picture that is shown. Anti-aliasing, bloom and grading share one full-size pass.
class PostChain {
public:
    void Run(RenderTexture& scene, RenderTexture& output);

private:
    /// The light of what glows, blurred, at a fraction of the size.
    TemporaryTexture GatherGlow(RenderTexture& scene) const;
    void Configure();

    Material Bloom{"Bloom"};
    Material Finish{"Finish"};
};

} // namespace engine
