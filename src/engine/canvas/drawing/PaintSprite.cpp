/*
 * Paints a sprite's picture in nine cells and then its caption on top. The area and the picture's
 * patch are cut by matching margins, so corners keep their shape while the middle stretches. The
 * caption is set in its own box, in a painter space that is scaled to fit the area.
 */
#include "engine/canvas/drawing/PaintSprite.h"

#include "engine/canvas/drawing/Pictures.h"
#include "engine/canvas/drawing/Typesetter.h"

namespace engine {
namespace {

/// One of the nine cells into which a margin cuts an area.
Area Cell(const Area& whole, Vector2 margin, int column, int row) {
    const Area middle = whole.Inset(margin);
    // A side from 0 to 100 with a margin of 10 is cut at 0, 10, 90 and 100, so cell 1 runs from 10
    // to 90.
    const Vector2 cuts[]{whole.Low, middle.Low, middle.High, whole.High};
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

void PaintPicture(Painter& painter, Picture& picture, const Area& area, const Painter::Brush& brush, float slice) {
    const Vector2 own = picture.Size();
    const Vector2 size = area.Size();
    // Beyond half the shorter side, opposite margins would overlap in the picture.
    slice = Clamp(slice, 0.0f, Min(own.x, own.y) / 2);

    // Margins that do not fit shrink, and keep their shape.
    const float margin = Min(slice, Min(size.x, size.y) / 2);
    // A slice of 20 in an area 10 high leaves a margin of 5, so corners are drawn at a quarter of
    // their size. Without a slice the whole picture is stretched, each way by itself.
    const Vector2 stretch = slice > 0 ? Vector2{1, 1} * (margin / slice) : Vector2{size.x / own.x, size.y / own.y};
    const Vector2 pixels = Scale(painter.PixelsPerUnit(), stretch);
    // The larger scale decides, so the picture has enough pixels in both directions.
    const Patch* patch = picture.AtScale(Max(pixels.x, pixels.y));
    if (!patch) return;

    // The same margin as a part of the patch: a slice of 10 on a side of 40 takes a quarter of it.
    const Vector2 uvMargin = Scale(patch->Uv.Size(), {slice / own.x, slice / own.y});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Patch part{patch->Page, Cell(patch->Uv, uvMargin, column, row)};
            // Without a margin the eight outer cells are empty and the painter skips them, which
            // leaves one plain quad.
            painter.Add(Cell(area, {margin, margin}, column, row), part, brush);
        }
    }
}

void PaintCaption(Painter& painter, const Sprite& sprite, const Area& area, Color tint) {
    const Vector2 box = sprite.CaptionBox;
    // Puts the painter's space back once the caption is done.
    const Painter::Scope scope(painter);
    // The origin goes to the area's centre, hence the box from -box / 2 to box / 2. A box of 100
    // by 100 in an area of 200 by 50 is scaled by a half.
    painter.Enter(area.Center(), area.Fitted(box).Size().x / box.x);
    Typesetter::Paint(painter, sprite.Caption, sprite.Style, sprite.CaptionColor * tint, {-box / 2, box / 2},
                      {0.5f, 0.5f});
}

} // namespace

Vector2 NaturalSize(const Sprite& sprite) {
    return sprite.Picture.empty() ? sprite.CaptionBox : PictureOf(sprite.Picture).Size();
}

void PaintSprite(Painter& painter, const Sprite& sprite, const Area& area, const Painter::Brush& brush, float slice) {
    if (area.IsEmpty() || (brush.From.a <= 0 && brush.To.a <= 0)) return;
    if (!sprite.Picture.empty()) {
        const Painter::Brush tinted{brush.From * sprite.Tint, brush.To * sprite.Tint, brush.Origin, brush.Gradient};
        PaintPicture(painter, PictureOf(sprite.Picture), area, tinted, slice);
    }
    // A caption takes a single colour, so a gradient is read at the centre.
    PaintCaption(painter, sprite, area, brush.At(area.Center()));
}

} // namespace engine
