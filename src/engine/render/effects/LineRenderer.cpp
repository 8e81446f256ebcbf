/*
 * Turns a list of points into the world-space `Spine` that `DrawSpine` renders, and boxes the same
 * points for the bounds.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ClassTable.h"

namespace engine {

Bounds LineRenderer::WorldBounds() const {
    Bounds box;
    for (const Vector3 point : Points) box.Include(point);
    return Widened(UseWorldSpace ? box : box.Transformed(Object().LocalToWorld()));
}

void LineRenderer::Draw(DrawList& list) const {
    const Matrix4 toWorld = UseWorldSpace ? Matrix4() : list.DrawnMatrix(Object());
    // Refilled at each call, as the object may have moved and another view may have been drawn in
    // between.
    Spine.clear();
    for (const Vector3 point : Points) Spine.push_back(toWorld.TransformPoint(point));
    DrawSpine(list);
}

void LineRenderer::Register(ClassTable<LineRenderer>& table) {
    table.Base<RibbonRenderer>();
    table.Field("Points", &LineRenderer::Points);
    table.Field("UseWorldSpace", &LineRenderer::UseWorldSpace);
}
ENGINE_REGISTER(LineRenderer);

} // namespace engine
