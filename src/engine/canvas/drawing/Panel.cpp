/*
 * Paints a panel as nested contours joined by bands of quads, with strips filling the innermost
 * one. `Panel::Paint` chooses the insets and gives all contours the same number of segments, so
 * that their points pair up index by index. The smoothing comes from colour alone: the outermost
 * contour is clear and lies half a pixel outside the outline, and the next one lies half a pixel
 * inside it.
 */
#include "engine/canvas/drawing/Panel.h"

namespace engine {
namespace {

constexpr int MostCornerSegments = 24;

/// A closed line around a panel, some way in from its outline, counter-clockwise from the lower end of the top right
/// corner.
class Contour {
public:
    Contour(const Panel& panel, Vector2 inset, const Painter::Brush& brush, int cornerSegments)
        : Colors(brush), CornerPoints(cornerSegments + 1) {
        const Vector2 half = panel.Outline.Size() / 2;
        const float radius = Clamp(panel.Radius, 0.0f, Min(half.x, half.y));
        inset = {Min(inset.x, half.x), Min(inset.y, half.y)};
        // With a radius of 10, an inset of 3 leaves 7 around the same centre, and an inset of 12
        // leaves a sharp corner. Without segments a corner is a single point, which needs radii of
        // zero.
        if (cornerSegments > 0) Radii = {Max(radius - inset.x, 0.0f), Max(radius - inset.y, 0.0f)};
        Centers = panel.Outline.Inset(inset + Radii);
    }

    int Count() const { return 4 * CornerPoints; }

    // An index of `Count()` wraps round to the first point, which lets `PaintBand` close its ring.
    Painter::Vertex operator[](int index) const {
        constexpr Vector2 Corners[]{{1, 1}, {0, 1}, {0, 0}, {1, 0}};
        const int corner = index / CornerPoints % 4;
        const float angle = (corner + static_cast<float>(index % CornerPoints) / Max(CornerPoints - 1, 1)) * Pi / 2;
        const Vector2 place = Centers.At(Corners[corner]) + Scale(Radii, {Cos(angle), Sin(angle)});
        return {.Position = place, .Tint = Colors.At(place)};
    }

private:
    Painter::Brush Colors;
    int CornerPoints;
    Vector2 Radii;
    Area Centers;
};

void PaintBand(Painter& painter, const Contour& outer, const Contour& inner) {
    Painter::Quad quad{{{}, outer[0], inner[0], {}}};
    for (int index = 1; index <= outer.Count(); ++index) {
        quad = {quad[1], outer[index], inner[index], quad[2]};
        painter.Add(quad);
    }
}

/// In upright strips, each from the top edge to the bottom one.
void PaintInside(Painter& painter, const Contour& edge) {
    // Points `index` and `last - index` stand one above the other. Twelve points give five strips,
    // from 0, 1, 10, 11 to 4, 5, 6, 7.
    const int last = edge.Count() - 1;
    for (int index = 0; index < last / 2; ++index) {
        painter.Add({edge[index], edge[index + 1], edge[last - index - 1], edge[last - index]});
    }
}

} // namespace

void Panel::Paint(Painter& painter) const {
    const bool isInvisible = Fill.From.a <= 0 && Fill.To.a <= 0 && Border <= 0;
    if (Outline.IsEmpty() || isInvisible) return;
    const Vector2 pixels = painter.PixelsPerUnit();
    const Vector2 halfPixel{0.5f / pixels.x, 0.5f / pixels.y};

    // That many keep a corner within a third of a pixel of the true arc.
    const float radius = Min(Radius, Min(Outline.Size().x, Outline.Size().y) / 2);
    const int segments = Min(CeilToInt(Sqrt(radius * Max(pixels.x, pixels.y))), MostCornerSegments);
    const auto contour = [&](Vector2 inset, const Painter::Brush& brush) {
        return Contour(*this, inset, brush, segments);
    };

    const Contour outside = contour(-halfPixel, Painter::Brush::Plain(Color::Clear));
    const Contour inside = contour(Vector2{Max(Border, 0.0f), Max(Border, 0.0f)} + halfPixel, Fill);
    if (Border > 0) {
        const auto brush = Painter::Brush::Plain(BorderColor);
        // At one pixel per unit, a border of 3 has contours at -0.5, 0.5, 2.5 and 3.5. The lower
        // limit keeps the middle band of a very thin border from turning inside out.
        const Vector2 depth{Max(Border - halfPixel.x, halfPixel.x), Max(Border - halfPixel.y, halfPixel.y)};
        PaintBand(painter, outside, contour(halfPixel, brush));
        PaintBand(painter, contour(halfPixel, brush), contour(depth, brush));
        PaintBand(painter, contour(depth, brush), inside);
    } else {
        PaintBand(painter, outside, inside);
    }
    PaintInside(painter, inside);
}

} // namespace engine
