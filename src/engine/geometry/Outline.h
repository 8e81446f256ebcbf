#pragma once

#include "engine/data/Data.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <array>

namespace engine {

/// A line in the plane from which a surface is made, by turning it about an axis or moving it along a track. Its
/// outside lies to the left of one who follows it: a floor runs left to right, and a closed shape clockwise.
struct Outline {
    struct Point {
        Vector2 Position;
        Color Tint; ///< of the stretch that starts here
    };

    /// A point as a surface needs it. A sharp corner, or a change of colour, gives two at the same place.
    struct Sample {
        Vector2 Position;
        Vector2 Normal;
        float Distance = 0;
        Color Tint;
    };

    std::vector<Point> Points;
    bool Closed = false;

    /// Points `[x, y]` or `[x, y, colour]`; a colour holds until the next one.
    static Outline FromData(const Data& points, bool closed);
    static Outline Circle(Vector2 center, float radius, int sides);

    /// Adds the points of an arc. Angles are degrees from +x toward +y.
    void AddArc(Vector2 center, float radius, float from, float to, int steps);

    /// Runs the other way, and so faces the other way.
    void Reverse();

    /// Cuts every corner `rounds` times, which turns a few points into a smooth curve. Open ends stay in place.
    void RoundOff(int rounds);

    /// Splits the stretches that face upward until none is longer than `length`.
    void SplitFloors(float length);

    std::vector<Sample> Samples() const;

    /// Triangles, as indices of points, that cover a closed outline.
    std::vector<std::array<int, 3>> Fill() const;

private:
    int Count() const { return static_cast<int>(Points.size()); }
    int StretchCount() const { return Closed ? Count() : Count() - 1; }
    const Point& At(int index) const { return Points[(index + Count()) % Count()]; }
    Vector2 NormalOf(int stretch) const;
};

} // namespace engine
