/*
 * Makes outlines from data or arcs, reshapes them, and turns them into what a surface needs:
 * samples with normals and distances for its sides, and triangles for its caps. The reshaping
 * methods build a new list of points and then replace the old one, so they can be run one after
 * another. At wraps its index and StretchCount leaves out the closing stretch of an open line,
 * which lets the same loops serve open and closed outlines.
 */
#include "engine/geometry/Outline.h"

#include "engine/data/Codec.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// Stretches whose normals agree less than this (about 50 degrees) meet in a visible edge.
constexpr float SmoothCosine = 0.64f;
// Bounds the pieces of one stretch. With a length of 2, a floor wider than 512 keeps pieces longer
// than asked.
constexpr int MostSplits = 256;

/// Positive when the way from `a` over `b` to `c` turns clockwise.
float Clockwise(Vector2 a, Vector2 b, Vector2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

// Expects a, b, c in clockwise order. Points on an edge count as inside. Corners are told apart by
// position, not by index, so another point at the same place as a corner does not block the
// triangle.
bool IsInside(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    if (point == a || point == b || point == c) return false;
    return Clockwise(a, b, point) >= 0 && Clockwise(b, c, point) >= 0 && Clockwise(c, a, point) >= 0;
}

// Swapping the arguments gives the same blend, so both stretches at a soft corner arrive at one
// normal. A turn of 45 degrees (cosine 0.71) is blended, while one of 90 degrees (cosine 0) keeps
// the normals apart.
Vector2 Blended(Vector2 normal, Vector2 neighbour) {
    return Dot(normal, neighbour) > SmoothCosine ? Normalized(normal + neighbour) : normal;
}

} // namespace

Outline Outline::FromData(const Data& points, bool closed) {
    Outline outline{.Closed = closed};
    Color tint;
    for (const Data& point : points.Items()) {
        if (point.Count() < 2 || point.Count() > 3) point.Fail("expected [x, y] or [x, y, colour]");
        if (point.Count() == 3) Decode(point[2], tint);
        outline.Points.push_back({{point[0].Float(), point[1].Float()}, tint});
    }
    if (outline.Count() < (closed ? 3 : 2)) points.Fail("too few points");

    // Adds up twice the signed area of the triangles from the origin to each stretch. The unit
    // square (0,0), (0,1), (1,1), (1,0) gives 2, so it is clockwise and stays; the opposite order
    // gives -2 and is reversed.
    float turning = 0;
    for (int i = 0; i < outline.Count(); ++i)
        turning += Clockwise({}, outline.At(i).Position, outline.At(i + 1).Position);
    if (closed && turning < 0) outline.Reverse();
    return outline;
}

Outline Outline::Circle(Vector2 center, float radius, int sides) {
    Outline circle{.Closed = true};
    circle.AddArc(center, radius, 90, -270, sides);
    // The arc ends where it began. AddArc compares a point just with the one before it, so the
    // repeated one has to be removed here.
    circle.Points.pop_back();
    return circle;
}

void Outline::AddArc(Vector2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(from, to, InverseLerp(0, steps, step)) * DegreesToRadians;
        const Vector2 position = center + Vector2{Cos(angle), Sin(angle)} * radius;
        // A point equal to the last one is left out, so an arc of radius 0 adds one point at most.
        // Drum relies on this for sharp rims.
        if (Points.empty() || Points.back().Position != position) Points.push_back({position});
    }
}

void Outline::Reverse() {
    std::vector<Point> reversed;
    // A tint belongs to the stretch after its point. Backwards, the stretch that leaves point i is
    // the one that point i - 1 used to start, so the tint comes from there.
    for (int i = Count() - 1; i >= 0; --i) reversed.push_back({At(i).Position, At(i - 1).Tint});
    Points = std::move(reversed);
}

// Chaikin's corner cutting: each round replaces the points by those at a quarter and three
// quarters of each stretch. A closed outline doubles its points, so 4 become 32 after three
// rounds.
void Outline::RoundOff(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        std::vector<Point> cut;
        for (int i = 0; i < StretchCount(); ++i) {
            cut.push_back({Lerp(At(i).Position, At(i + 1).Position, 0.25f), At(i).Tint});
            // From here the new line cuts across the corner, so it takes the colour of the stretch
            // beyond it.
            cut.push_back({Lerp(At(i).Position, At(i + 1).Position, 0.75f), At(i + 1).Tint});
        }
        if (!Closed) {
            cut.front() = Points.front();
            cut.back() = Points.back();
        }
        Points = std::move(cut);
    }
}

void Outline::SplitFloors(float length) {
    std::vector<Point> split;
    for (int i = 0; i < StretchCount(); ++i) {
        const Vector2 from = At(i).Position, to = At(i + 1).Position;
        // A floor 5 long with a length of 2 gives three pieces. Stretches that do not face upward
        // stay whole.
        const int count = NormalOf(i).y > 0.5f ? Clamp(CeilToInt(Distance(from, to) / length), 1, MostSplits) : 1;
        for (int part = 0; part < count; ++part)
            split.push_back({Lerp(from, to, InverseLerp(0, count, part)), At(i).Tint});
    }
    // Each piece adds its start alone, so an open line would lose its last point.
    if (!Closed) split.push_back(Points.back());
    Points = std::move(split);
}

Vector2 Outline::NormalOf(int stretch) const {
    // Beyond an open end the end stretch counts as its own neighbour, so blending there leaves the
    // normal as it is. A closed outline wraps in At instead.
    if (!Closed) stretch = Clamp(stretch, 0, StretchCount() - 1);
    const Vector2 along = Normalized(At(stretch + 1).Position - At(stretch).Position);
    return {-along.y, along.x};
}

// Each stretch adds its end, and its start if that differs from the end before it. Two stretches
// in a straight line give three samples, and at a right angle four. A closed outline repeats its
// first position at the end with the full distance, so a texture need not run backwards over the
// closing stretch.
std::vector<Outline::Sample> Outline::Samples() const {
    std::vector<Sample> samples;
    float distance = 0;
    for (int i = 0; i < StretchCount(); ++i) {
        const Sample start{At(i).Position, Blended(NormalOf(i), NormalOf(i - 1)), distance, At(i).Tint};
        if (i == 0 || samples.back().Normal != start.Normal || samples.back().Tint != start.Tint)
            samples.push_back(start);
        distance += Distance(At(i).Position, At(i + 1).Position);
        samples.push_back({At(i + 1).Position, Blended(NormalOf(i), NormalOf(i + 1)), distance, At(i).Tint});
    }
    return samples;
}

// Clips ears: a corner that turns clockwise, with no remaining point in its triangle, is cut off.
// Points 0 to 3 of a square give the triangles 3 0 1 and 3 1 2.
std::vector<std::array<int, 3>> Outline::Fill() const {
    std::vector<std::array<int, 3>> triangles;
    std::vector<int> left(Points.size());
    std::iota(left.begin(), left.end(), 0);

    const auto isEar = [&](const std::array<int, 3>& corners) {
        const Vector2 a = At(corners[0]).Position, b = At(corners[1]).Position, c = At(corners[2]).Position;
        const auto intrudes = [&](int other) { return IsInside(At(other).Position, a, b, c); };
        return Clockwise(a, b, c) > 0 && std::ranges::none_of(left, intrudes);
    };

    // An outline that crosses itself runs out of ears, and stays partly open.
    for (std::size_t tip = 0; tip < left.size() && left.size() >= 3;) {
        const std::array corners{left[(tip + left.size() - 1) % left.size()], left[tip], left[(tip + 1) % left.size()]};
        if (isEar(corners)) {
            triangles.push_back(corners);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
            // Cutting a corner can turn an earlier one into an ear, so the search starts over.
            tip = 0;
        } else {
            ++tip;
        }
    }
    return triangles;
}

} // namespace engine
