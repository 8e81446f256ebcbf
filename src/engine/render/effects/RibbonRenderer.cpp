/*
 * Builds a strip of quads along Spine, which a derived class fills before it calls DrawSpine. Each
 * point gets two edge vertices from EdgesAt, set square to both the line and the view, and each
 * quad joins the edges of one point to those of the point before.
 */
#include "engine/render/effects/RibbonRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ClassTable.h"

namespace engine {

void RibbonRenderer::SetColors(Color head, Color tail) { Colors.Keys.assign({{0, head}, {1, tail}}); }

Bounds RibbonRenderer::Widened(const Bounds& box) const {
    // Starting from 1 covers a curve without keys, whose width factor is 1.
    float widest = 1;
    for (const Keyframe& key : WidthCurve.Keys) widest = Max(widest, key.Value);
    return box.IsEmpty() ? box : Bounds::Around(box.Center(), box.Extents() + Vector3::One * (Width * widest / 2));
}

std::array<Mesh::Vertex, 2> RibbonRenderer::EdgesAt(Vector3 point, Vector3 side, float progress) const {
    const Vector3 half = side * (Width * (WidthCurve.Keys.empty() ? 1 : WidthCurve.Evaluate(progress)) / 2);
    const Color tint = Colors.Evaluate(progress) * Tint;
    return {{{.Position = point - half, .Uv = SpriteUv(0.5f, 0), .Tint = tint},
             {.Position = point + half, .Uv = SpriteUv(0.5f, 1), .Tint = tint}}};
}

void RibbonRenderer::DrawSpine(DrawList& list) const {
    // Equal neighbours would give a piece without length or direction, and a spine of nothing but
    // them would make length zero, by which covered is divided.
    Spine.erase(std::unique(Spine.begin(), Spine.end()), Spine.end());
    const int last = static_cast<int>(Spine.size()) - 1;
    if (last < 1) return;

    float length = 0;
    for (int index = 0; index < last; ++index) length += Distance(Spine[index], Spine[index + 1]);

    auto vertex = AddQuads(list, last, Spine[last / 2]).begin();
    std::array<Mesh::Vertex, 2> previous;
    Vector3 side = list.Eye.Right;
    float covered = 0;
    for (int index = 0; index <= last; ++index) {
        const Vector3 point = Spine[index], before = Spine[Max(index - 1, 0)], after = Spine[Min(index + 1, last)];
        covered += Distance(before, point);

        // Seen end on, a band has no sides of its own and keeps those that it had. It never twists over.
        const Vector3 facing = Normalized(Cross(after - before, point - list.Eye.Position));
        // The side is flipped where it would point against the previous one, to keep the two edges
        // from swapping places between points.
        if (facing != Vector3::Zero) side = facing * Sign(Dot(facing, side));
        const auto edges = EdgesAt(point, side, covered / length);
        // The corners go round the quad; taking edges[0] before edges[1] would cross it.
        if (index > 0) vertex = std::ranges::copy(std::array{previous[0], previous[1], edges[1], edges[0]}, vertex).out;
        previous = edges;
    }
}

void RibbonRenderer::Register(ClassTable<RibbonRenderer>& table) {
    table.Base<EffectRenderer>();
    table.Field("Width", &RibbonRenderer::Width);
    table.Field("WidthCurve", &RibbonRenderer::WidthCurve);
    table.Field("Colors", &RibbonRenderer::Colors);
    table.Field("Tint", &RibbonRenderer::Tint);
}
ENGINE_REGISTER(RibbonRenderer);

} // namespace engine
