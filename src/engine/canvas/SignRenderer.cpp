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
    painter.Paint(canvas, Inverse(Object().LocalToWorld()), PixelsPerUnit);

    const Matrix4 placement = list.DrawnMatrix(Object());
    AddFace(list, placement);
    if (canvas.BackDepth > 0) {
        const Matrix4 turned = Matrix4::Compose({0, 0, canvas.BackDepth}, Euler(0, 180, 0), Vector3::One);
        AddFace(list, placement * turned);
    }
}

void SignRenderer::AddFace(DrawList& list, const Matrix4& placement) const {
    const Painter& painter = Service<Painter>();
    for (const Painter::Batch& batch : painter.Batches()) {
        auto target = list.AddQuads(batch.QuadCount, &Service<SignLook>(), Block, Position(), batch.Page).begin();
        for (const Painter::Quad& quad : painter.Quads().subspan(batch.FirstQuad, batch.QuadCount)) {
            for (const auto& [place, uv, tint, reading] : quad) {
                // The sign's shader takes the reading where others take a glow.
                *target++ = {placement.TransformPoint({place.x, place.y, 0}), {}, uv, tint, reading};
            }
        }
    }
}

} // namespace engine
