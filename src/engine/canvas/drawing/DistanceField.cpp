/*
 * Draws closed outlines as a field of signed distances, one row of pixels at a time. Each edge
 * lowers the distance of the cells near it and changes the winding of those to the right of where
 * it crosses the row. Once all edges are in, the winding gives the distance its sign.
 */
#include "engine/canvas/drawing/DistanceField.h"

namespace engine {
namespace {

struct Cell {
    // Stays infinite where no edge comes near; the winding alone then tells the side.
    float SquaredDistance = Infinity;
    int Winding = 0; ///< not zero inside the shape
};

/// Visits only the cells that the edge can affect, which is what makes a glyph quick enough to make during play.
void Measure(const OutlineEdge& edge, std::span<Cell> row, float y, float spread) {
    const auto [from, to] = edge;
    if (y < Min(from.y, to.y) - spread || y > Max(from.y, to.y) + spread) return;
    const int width = static_cast<int>(row.size());
    const Vector2 along = to - from;
    // The lower bound keeps an edge without length from dividing by zero.
    const float perSquaredLength = 1 / Max(SquaredLength(along), VectorEqualityTolerance);

    const int end = Min(CeilToInt(Max(from.x, to.x) + spread), width);
    for (int x = Max(FloorToInt(Min(from.x, to.x) - spread), 0); x < end; ++x) {
        const Vector2 offset = Vector2{x + 0.5f, y} - from;
        const Vector2 gap = offset - along * Clamp01(Dot(offset, along) * perSquaredLength);
        row[x].SquaredDistance = Min(row[x].SquaredDistance, SquaredLength(gap));
    }

    // An end exactly on the row counts as below it, so two edges that meet there do not count one
    // crossing twice. Level edges leave here too, before the division by `along.y`.
    if ((from.y > y) == (to.y > y)) return;
    const float crossing = from.x + along.x * (y - from.y) / along.y;
    // Runs to the end of the row, whatever the spread. A crossing at 3.2 starts with cell 3, whose
    // centre is at 3.5.
    for (int x = Max(CeilToInt(crossing - 0.5f), 0); x < width; ++x) row[x].Winding += along.y > 0 ? 1 : -1;
}

} // namespace

Image DistanceField(std::span<const OutlineEdge> outline, PixelSize size, float spread) {
    Image image(size);
    auto target = image.Bytes.begin();
    std::vector<Cell> row;
    for (int y = 0; y < size.Height; ++y) {
        row.assign(size.Width, {});
        for (const OutlineEdge& edge : outline) Measure(edge, row, y + 0.5f, spread);
        for (const Cell& cell : row) {
            const float depth = Sqrt(cell.SquaredDistance) * (cell.Winding != 0 ? 1 : -1);
            // With a spread of 12, a depth of 6 gives 0.75, stored as 191.
            target = std::fill_n(target, 4, RoundToInt(255 * InverseLerp(-spread, spread, depth)));
        }
    }
    return image;
}

} // namespace engine
