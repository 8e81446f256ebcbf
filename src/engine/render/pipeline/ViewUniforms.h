#pragma once

#include "engine/render/pipeline/ShadowMap.h"

namespace engine {

/// The uniform block of "include/View.glsl": what every surface of one view shares.
class ViewUniforms {
public:
    /// Fills the block and binds it.
    void Publish(const View& view, const Lighting& lighting, const ShadowMap& shadows);

private:
    GlObject Buffer{GlObject::Kind::Buffer};
};

} // namespace engine
