/*
 * Paints a sprite or a panel, whole or in part. `Paint` settles the area and the painter's state,
 * then clips for a straight fill or goes through `PaintSector` for a turning one. Both ways end in
 * `PaintWhole`, which draws the full shape and relies on the clips set before it, so a partial
 * fill never squeezes the picture or its gradient.
 */
#include "engine/canvas/CanvasImage.h"

#include "engine/Scene.h"
#include "engine/canvas/drawing/PaintSprite.h"
#include "engine/canvas/drawing/Panel.h"

namespace engine {
namespace {

/// Hides all but `share` of the area, counted from one of its sides.
void ClipToShare(Painter& painter, const Area& area, FillFrom side, float share) {
    // Each direction has the part to keep on its left. With `Right` and a share of 0.25, the line
    // stands at 0.75 of the width and points down, so what lies to its right on the screen stays.
    switch (side) {
    case FillFrom::Left: return painter.ClipLeftOf(area.At({share, 0}), {0, 1});
    case FillFrom::Right: return painter.ClipLeftOf(area.At({1 - share, 0}), {0, -1});
    case FillFrom::Bottom: return painter.ClipLeftOf(area.At({0, share}), {-1, 0});
    default: return painter.ClipLeftOf(area.At({0, 1 - share}), {1, 0});
    }
}

/// The direction of a clock's hand after that share of a turn.
Vector2 Hand(float turns) { return {Sin(turns * 2 * Pi), Cos(turns * 2 * Pi)}; }

} // namespace

ENGINE_REGISTER(CanvasImage);

void CanvasImage::Register(ClassTable<CanvasImage>& table) {
    table.Base<Graphic>();
    table.Field("Sprite", &CanvasImage::Sprite);
    table.Field("KeepAspect", &CanvasImage::KeepAspect);
    table.Field("Slice", &CanvasImage::Slice);
    table.Field("NeedsSprite", &CanvasImage::NeedsSprite);
    table.Field("FillAmount", &CanvasImage::FillAmount);
    table.Field("FillFrom", &CanvasImage::FillFrom);
    table.Field("FadeTo", &CanvasImage::FadeTo);
    table.Field("FadeAcross", &CanvasImage::FadeAcross);
    table.Field("Slant", &CanvasImage::Slant);
    table.Field("Additive", &CanvasImage::Additive);
    table.Field("Radius", &CanvasImage::Radius);
    table.Field("Border", &CanvasImage::Border);
    table.Field("BorderColor", &CanvasImage::BorderColor);
}

void CanvasImage::Paint(Painter& painter) {
    const Area area = Sprite && KeepAspect ? LocalArea().Fitted(NaturalSize(*Sprite)) : LocalArea();
    // Written as a negation so that a `FillAmount` that is not a number also draws nothing.
    if (area.IsEmpty() || !(FillAmount > 0) || (NeedsSprite && !Sprite)) return;
    painter.Lean(Slant, area.Center().y);
    painter.SetAdditive(Additive);
    if (FillAmount < 1) {
        const bool turns = FillFrom == FillFrom::Clockwise || FillFrom == FillFrom::CounterClockwise;
        if (turns) return PaintSector(painter, area);
        ClipToShare(painter, area, FillFrom, FillAmount);
    }
    PaintWhole(painter, area);
}

void CanvasImage::PaintSector(Painter& painter, const Area& area) const {
    // Clipping can only leave a convex shape, so the sector goes in two halves.
    const float start = FillFrom == FillFrom::Clockwise ? 0 : -FillAmount;
    // A fill of 0.75 clockwise covers turns 0 to 0.375, then 0.375 to 0.75; counter-clockwise it
    // runs from -0.75 to 0. As the fill is below 1 here, each part stays under half a turn, which
    // two clips can bound. The scope keeps the clips of one half from cutting into the other.
    for (const float half : {0.0f, 0.5f}) {
        const Painter::Scope scope(painter);
        painter.ClipLeftOf(area.Center(), -Hand(start + FillAmount * half));
        painter.ClipLeftOf(area.Center(), Hand(start + FillAmount * (half + 0.5f)));
        PaintWhole(painter, area);
    }
}

void CanvasImage::PaintWhole(Painter& painter, const Area& area) const {
    // The gradient is measured from the top left corner and grows by 1 over the whole area. At a
    // height of 200, a point 100 below the top gets -100 * (-1 / 200) = 0.5, halfway to `FadeTo`.
    // Without a `FadeTo`, both ends are `Tint` and the direction makes no difference.
    const Vector2 gradient = FadeAcross ? Vector2{1 / area.Size().x, 0} : Vector2{0, -1 / area.Size().y};
    const Painter::Brush brush{Tint, FadeTo.value_or(Tint), area.At({0, 1}), gradient};
    if (Sprite) PaintSprite(painter, *Sprite, area, brush, Slice);
    else Panel{area, brush, Radius, Border, BorderColor}.Paint(painter);
}

} // namespace engine
