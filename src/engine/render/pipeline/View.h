#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/pipeline/Frustum.h"

namespace engine {

/// What one camera sees in one picture.
struct View {
    View(const Camera& camera, PixelSize size);

    /// Half the width and height seen at a depth, in units.
    Vector2 HalfSizeAt(float depth) const;

    /// The size of one pixel at a depth, in units.
    float PixelSizeAt(float depth) const { return HalfSizeAt(depth).y * 2 / static_cast<float>(Size.Height); }

    const Camera& Source;
    PixelSize Size;
    Viewpoint Eye;
    Matrix4 Projection;
    Matrix4 ViewProjection;
    Frustum Volume;
    bool Mirrored = false;
};

} // namespace engine
