/*
 * Walks a canvas's objects, parents before children, and turns what their components paint into
 * quads in output space. The present state holds the axes, the alpha and the clipping; scopes
 * around objects and components keep changes from reaching siblings. Each quad is placed, tinted
 * and cut to the clips, then joined to the last run if their textures agree. Results pile up until
 * they are cleared.
 */
#include "engine/canvas/drawing/Painter.h"

#include "engine/Scene.h"
#include "engine/canvas/Canvas.h"

namespace engine {
namespace {

// Just under half a step of an 8-bit channel, so what is left out would round to nothing.
constexpr float FaintestAlpha = 1.0f / 512;

Vector2 Flat(Vector3 point) { return {point.x, point.y}; }

Painter::Vertex Between(const Painter::Vertex& from, const Painter::Vertex& to, float t) {
    // The reading is not blended: the corners of an area share one value.
    return {Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), Lerp(from.Tint, to.Tint, t), from.Reading};
}

} // namespace

void Painter::Clear() {
    Painted.clear();
    Runs.clear();
}

void Painter::Paint(const Canvas& canvas, const Matrix4& toOutput, float pixelsPerUnit) {
    ToOutput = toOutput;
    OutputPixels = pixelsPerUnit;
    PaintObject(canvas.Object());
}

void Painter::PaintObject(const SceneObject& object) {
    const Scope scope(*this);
    const auto group = object.GetComponent<CanvasGroup>();
    // Groups multiply: a half inside a half leaves a quarter.
    if (group && group->IsEnabled()) Now.Alpha *= Clamp01(group->Alpha);
    // Children can only be fainter, so the whole branch is left out.
    if (Now.Alpha < FaintestAlpha) return;

    PaintComponents(object);
    for (int index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        // A child with a canvas of its own is left out together with everything below it.
        if (child.IsActive() && !child.GetComponent<Canvas>()) PaintObject(child);
    }
}

void Painter::PaintComponents(const SceneObject& object) {
    const Matrix4 placement = ToOutput * object.LocalToWorld();
    // Set afresh for each object, since its matrix already includes its parents; alpha and clips
    // are what children inherit.
    Now.Origin = Flat(placement.Column(3));
    Now.AxisX = Flat(placement.Column(0));
    Now.AxisY = Flat(placement.Column(1));
    const bool hasExtent = SquaredLength(Now.AxisX) > 0 && SquaredLength(Now.AxisY) > 0;

    const CanvasRect* mask = nullptr;
    for (int index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.ComponentAt(index);
        if (!component.IsActiveAndEnabled() || !component.Class().IsA(ClassOf<CanvasRect>())) continue;
        auto& rect = static_cast<CanvasRect&>(component);
        // If several components clip, the last one counts.
        if (rect.ClipsChildren) mask = &rect;
        const Scope scope(*this);
        if (hasExtent) Guarded(rect, "drawing", [&] { rect.Paint(*this); });
    }
    // Comes after the object's own components, so these are not cut by their own mask. The clip
    // lies outside their scopes and so lasts for the children.
    if (mask) ClipTo(mask->LocalArea());
}

void Painter::Enter(Vector2 origin, float scale) {
    // The origin moves along the old axes, before they are scaled.
    Now.Origin += Turned(origin);
    Now.AxisX *= scale;
    Now.AxisY *= scale;
}

void Painter::Lean(float slant, float height) {
    // Keeps points at `height` in place. With a slant of 0.2 and a height of 10, a point at 10
    // stays and one at 20 moves 2 to the right.
    Now.Origin -= Now.AxisX * (slant * height);
    Now.AxisY += Now.AxisX * slant;
}

void Painter::ClipTo(const Area& area) {
    // Goes round the area with the inside on the left: rightwards along the low edge, down the
    // left side, and so on.
    ClipLeftOf(area.Low, {1, 0});
    ClipLeftOf(area.Low, {0, -1});
    ClipLeftOf(area.High, {-1, 0});
    ClipLeftOf(area.High, {0, 1});
}

void Painter::ClipLeftOf(Vector2 point, Vector2 direction) {
    // Mirrored axes swap left and right; the sign swaps them back, so the same side is kept.
    const float handedness = Sign(Now.AxisX.x * Now.AxisY.y - Now.AxisX.y * Now.AxisY.x);
    const Vector2 along = Turned(direction) * handedness;
    // The inward direction is a quarter turn from the line: {1, 0} gives {0, 1}. Its length does
    // not matter, as cutting uses only signs and ratios.
    Clips.push_back({Now.Origin + Turned(point), {-along.y, along.x}});
    Now.ClipCount = Clips.size();
}

Vector2 Painter::PixelsPerUnit() const { return Vector2{Length(Now.AxisX), Length(Now.AxisY)} * OutputPixels; }

void Painter::Add(const Area& area, const Patch& patch, const Brush& brush, float reading) {
    const auto corner = [&](Vector2 fraction) {
        return Vertex{area.At(fraction), patch.Uv.At(fraction), brush.At(area.At(fraction)), reading};
    };
    if (!area.IsEmpty()) Add({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, patch.Page);
}

void Painter::Add(const Quad& quad, Texture* page) {
    // One visible corner is enough to keep a quad, as in a gradient that fades out.
    if (std::ranges::all_of(quad, [&](const Vertex& corner) { return corner.Tint.a * Now.Alpha < FaintestAlpha; })) {
        return;
    }
    Polygon.assign(quad.begin(), quad.end());
    for (Vertex& corner : Polygon) {
        const float alpha = Clamp01(corner.Tint.a) * Now.Alpha;
        corner.Position = Now.Origin + Turned(corner.Position);
        // Colours are premultiplied. With an alpha of 0 they add to what lies behind instead of
        // covering it.
        corner.Tint = (corner.Tint * alpha).WithAlpha(Now.IsAdditive ? 0 : alpha);
    }
    // The planes are in output space, so the corners must be placed first.
    for (const HalfPlane& plane : Clips) CutPolygon(plane);

    // A fan of quads, of which the last may be a triangle.
    for (std::size_t next = 1; next + 1 < Polygon.size(); next += 2) {
        // Five corners give 0 1 2 3 and then 0 3 4 4. With fewer than three corners left, nothing
        // is emitted.
        Emit({Polygon[0], Polygon[next], Polygon[next + 1], Polygon[std::min(next + 2, Polygon.size() - 1)]}, page);
    }
}

void Painter::CutPolygon(const HalfPlane& plane) {
    Remainder.clear();
    for (std::size_t index = 0; index < Polygon.size(); ++index) {
        const Vertex& from = Polygon[index];
        const Vertex& to = Polygon[(index + 1) % Polygon.size()];
        const float fromDepth = Dot(from.Position - plane.Point, plane.Inward);
        const float toDepth = Dot(to.Position - plane.Point, plane.Inward);
        if (fromDepth > 0) Remainder.push_back(from);
        // The edge crosses the line, so a new corner goes there: depths of 3 and -1 put it at 3/4
        // of the way.
        if ((fromDepth > 0) != (toDepth > 0)) Remainder.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    // Swapping lets both buffers keep their memory for the next cut.
    std::swap(Polygon, Remainder);
}

void Painter::Emit(const Quad& quad, Texture* page) {
    // A solid quad reads no texture, so it goes with any.
    const bool joins = !Runs.empty() && (!page || !Runs.back().Page || Runs.back().Page == page);
    // Only the last run can be joined, so quads stay in the order they were painted.
    if (!joins) Runs.push_back({.FirstQuad = static_cast<int>(Painted.size())});
    // A run begun by solid quads takes the first texture that comes. Solid, page A, solid, page B
    // makes two runs, of three quads and one.
    if (page) Runs.back().Page = page;
    ++Runs.back().QuadCount;
    Painted.push_back(quad);
}

} // namespace engine
