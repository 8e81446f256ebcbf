/*
 * Scales and centres screen canvases, and leaves canvases in the world to the rules of a plain
 * rectangle. `LocalArea` divides the screen by `ScaleFactor` to get a size in canvas units, and
 * `Place` turns the same factor into the object's scale. `FitScreen` compares that size with the
 * last one to decide how much must be placed again.
 */
#include "engine/canvas/Canvas.h"

#include "engine/Scene.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/SignRenderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

Vector2 ScreenSize() { return Service<Screen>().Size().AsVector(); }

} // namespace

ENGINE_REGISTER(Canvas);
ENGINE_REGISTER(CanvasGroup);
ENGINE_REGISTER(Graphic);

void Canvas::Register(ClassTable<Canvas>& table) {
    table.Base<CanvasRect>();
    table.Field("ReferenceSize", &Canvas::ReferenceSize);
    table.Field("SortOrder", &Canvas::SortOrder);
    table.Field("WorldSpace", &Canvas::WorldSpace);
    table.Field("BackDepth", &Canvas::BackDepth);
    table.ReadOnly("ScaleFactor", &Canvas::ScaleFactor);
}

float Canvas::ScaleFactor() const {
    if (WorldSpace) return 1;
    const Vector2 screen = ScreenSize();
    // The tighter axis decides: 2400 x 1080 pixels for 1280 x 720 units gives min(1.875, 1.5) =
    // 1.5, so the canvas is 1600 x 720 units. The floor of 1 keeps a zero `ReferenceSize` from
    // dividing by zero.
    return Min(screen.x / Max(ReferenceSize.x, 1.0f), screen.y / Max(ReferenceSize.y, 1.0f));
}

Area Canvas::LocalArea() const {
    if (WorldSpace) return CanvasRect::LocalArea();
    const Vector2 half = ScreenSize() / (2 * ScaleFactor());
    return {-half, half};
}

void Canvas::FitScreen() {
    const Vector2 size = LocalArea().Size();
    // Children are placed in units, so going from 1280 x 720 to 2560 x 1440 pixels changes only
    // the canvas's own scale and centre.
    if (std::exchange(FittedSize, size) == size) Place();
    else PlaceWithChildren();
}

void Canvas::OnEnterWorld() {
    Service<CanvasSystem>();
    FitScreen();
}

void Canvas::OnCreated() {
    if (WorldSpace) Object().AddComponent<SignRenderer>();
}

void Canvas::Place() {
    if (WorldSpace) return CanvasRect::Place();
    const Vector2 center = ScreenSize() / 2;
    const auto parent = Object().Parent();
    Object().SetPose({center.x, center.y, 0}, {});
    // The parent's world scale is taken out, or it would multiply the pixels per unit.
    Object().SetLocalScale(Unscaled(Vector3::One * ScaleFactor(), parent ? parent->WorldScale() : Vector3::One));
}

void CanvasGroup::Register(ClassTable<CanvasGroup>& table) { table.Field("Alpha", &CanvasGroup::Alpha); }

void Graphic::Register(ClassTable<Graphic>& table) {
    table.Base<CanvasRect>();
    table.Field("Tint", &Graphic::Tint);
    table.Property(
        "Alpha", [](const Graphic& graphic) { return graphic.Tint.a; },
        [](Graphic& graphic, float alpha) { graphic.Tint.a = alpha; });
}

} // namespace engine
