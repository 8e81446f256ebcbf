#pragma once

#include "engine/math/FloatCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/effects/EffectRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A band along a line of points that always faces the camera.
class RibbonRenderer : public EffectRenderer {
public:
    float Width = 0.3f;
    FloatCurve WidthCurve; ///< from head (0) to tail (1); without keys, 1
    Gradient Colors;       ///< from head (0) to tail (1)
    Color Tint;            ///< multiplies the colours

    /// Blends evenly from head to tail. Allocates nothing after the first call.
    void SetColors(Color head, Color tail);

    static void Register(ClassTable<RibbonRenderer>& table);

protected:
    /// Adds the band's width to the bounds of its points.
    Bounds Widened(const Bounds& box) const;

    /// Draws `Spine`.
    void DrawSpine(DrawList& list) const;

    mutable std::vector<Vector3> Spine; ///< in world space, head first; filled for each drawing

private:
    std::array<Mesh::Vertex, 2> EdgesAt(Vector3 point, Vector3 side, float progress) const;
};

} // namespace engine
