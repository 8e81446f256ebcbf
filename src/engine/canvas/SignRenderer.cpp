/*
 * Has the shared Painter lay the canvas out flat, then copies the resulting quads into the draw
 * list as quads in the world. Painting runs in the canvas's own units, because the inverse of the
 * object's matrix cancels its placement; the placement comes back only when vertices are written.
 * A canvas with a back depth is written twice, the second time mirrored.
 */
#include "engine/canvas/SignRenderer.h"

#include "engine/Scene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// How finely sprites and corners are made, since a sign is seen from any distance.
constexpr float PixelsPerUnit = 2;

struct SignLook : Material {
    SignLook() : Material("Sign", BlendMode::Alpha) { TwoSided = true; }
};

} // namespace

ENGINE_REGISTER(SignRenderer);

void SignRenderer::Register(ClassTable<SignRenderer>& table) { table.Base<Renderer>(); }

Bounds SignRenderer::WorldBounds() const {
    const auto canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsEnabled()) return {};
    const Area area = canvas->LocalArea();
    Bounds bounds;
    // The mirrored back swaps left and right within the same area, so these four corners at
    // `BackDepth` cover it as well.
    for (const Vector2 corner : {area.Low, area.At({1, 0}), area.High, area.At({0, 1})}) {
        bounds.Include(Object().TransformPoint({corner.x, corner.y, 0}));
        bounds.Include(Object().TransformPoint({corner.x, corner.y, canvas->BackDepth}));
    }
    return bounds;
}

void SignRenderer::Draw(DrawList& list) const {
    const Canvas& canvas = *GetComponent<Canvas>();
    Painter& painter = Service<Painter>();
    painter.Clear();
    // The painter is shared, so its batches and quads must be read before anyone clears it again.
    painter.Paint(canvas, Inverse(Object().LocalToWorld()), PixelsPerUnit);

    const Matrix4 placement = list.DrawnMatrix(Object());
    const Area area = canvas.LocalArea();
    // With Low.x = -2 and High.x = 6 this is 4, so a point at -2 goes to 6 and one at 0 goes to 4.
    const float mirror = area.Low.x + area.High.x; // a point's x seen from behind
    const int faces = canvas.BackDepth > 0 ? 2 : 1;
    for (int face = 0; face < faces; ++face) {
        for (const Painter::Batch& batch : painter.Batches()) {
            auto target = list.AddQuads(batch.QuadCount, &Service<SignLook>(), Block, Position(), batch.Page).begin();
            for (const Painter::Quad& quad : painter.Quads().subspan(batch.FirstQuad, batch.QuadCount)) {
                for (const auto& [place, uv, tint, reading] : quad) {
                    const Vector3 onFace =
                        face == 0 ? Vector3{place.x, place.y, 0} : Vector3{mirror - place.x, place.y, canvas.BackDepth};
                    // The sign's shader takes the reading where others take a glow.
                    *target++ = {placement.TransformPoint(onFace), {}, uv, tint, reading};
                }
            }
        }
    }
}

} // namespace engine
