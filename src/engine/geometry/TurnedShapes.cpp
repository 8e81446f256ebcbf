/*
 * Makes round solids by turning an outline about the y axis. Each shape reads its sizes, forms an
 * outline and passes it to Turned, which repeats the samples at each angle and joins the rows.
 * Sphere, capsule, cylinder and cone are all a Drum with different rims; Lathe reads its profile
 * and Torus turns a circle set off the axis. Outlines have to run downward on their outer side, as
 * the outside lies to the left.
 */
#include "engine/data/Codec.h"
#include "engine/geometry/Shapes.h"

namespace engine::shapes {
namespace {

int ReadSides(const Data& data) { return ReadCount(data, "sides", 12, 3, 256); }
float ReadRadius(const Data& data) { return DecodedOr(data, "radius", 0.5f); }

/// Turns an outline of (radius, height) points, top first, about the y axis.
Mesh Turned(const Outline& outline, const Data& data) {
    const int sides = ReadSides(data);
    const float arc = Clamp(DecodedOr(data, "arc", 360.0f), 0.0f, 360.0f) * DegreesToRadians;
    const std::vector<Outline::Sample> samples = outline.Samples();
    float widest = 0;
    for (const Outline::Sample& sample : samples) widest = Max(widest, sample.Position.x);

    Mesh mesh;
    // One row more than there are sides: in a full turn the last lies on the first, but has its
    // own texture coordinates.
    for (int side = 0; side <= sides; ++side) {
        // The arc is centred on +z, so 180 degrees runs from -90 to 90.
        const float angle = (InverseLerp(0, sides, side) - 0.5f) * arc;
        const Vector3 outward{Sin(angle), 0, Cos(angle)};
        for (const Outline::Sample& sample : samples) {
            const Vector3 position = outward * sample.Position.x + Vector3::Up * sample.Position.y;
            Vector3 normal = outward * sample.Normal.x + Vector3::Up * sample.Normal.y;
            // At a rounded pole each row's normal leans its own way, which would show as a star,
            // so they are set upright. A cone of radius 0.5 and height 1 has a normal y of about
            // 0.45 at its tip and keeps its slanted normals.
            const bool isBluntPole = Abs(sample.Position.x) < ShortestDirection && Abs(normal.y) > 0.8f;
            if (isBluntPole) normal = Vector3::Up * Sign(normal.y);
            const bool isLevel = Abs(sample.Normal.x) < 0.5f && sample.Normal == Vector2{0, Sign(normal.y)};
            // Flat faces take the texture by place, so it does not pinch at the centre. Elsewhere
            // it wraps around, with its width true at the widest radius.
            const Vector2 uv = isLevel ? Vector2{position.x, position.z} : Vector2{-angle * widest, -sample.Distance};
            mesh.Vertices.push_back({position, normal, uv, sample.Tint});
        }
    }
    JoinRows(mesh, 0, samples.size());
    return mesh;
}

/// A round solid whose upper and lower rims are rounded by `rounding`, in `steps`.
Mesh Drum(const Data& data, float topRadius, float bottomRadius, float height, float rounding, int steps) {
    const float top = height / 2;
    Outline outline{.Points = {{{0, top}}}};
    outline.AddArc({topRadius - rounding, top - rounding}, rounding, 90, 0, steps);
    outline.AddArc({bottomRadius - rounding, rounding - top}, rounding, 0, -90, steps);
    outline.AddArc({0, -top}, 0, 0, 0, 0);
    return Turned(outline, data);
}

// Matches the steps of a rim to those around the axis: 12 sides give 3 for a quarter.
int QuarterSteps(const Data& data) { return Max(2, ReadSides(data) / 4); }

} // namespace

Mesh Lathe(const Data& data) {
    const bool closed = DecodedOr(data, "closed", false);
    Outline outline = ReadOutline(data, "profile", closed);
    // An open profile may be listed from either end. A closed one already got its direction in
    // FromData.
    if (!closed && outline.Points.front().Position.y < outline.Points.back().Position.y) outline.Reverse();
    return Turned(outline, data);
}

Mesh Sphere(const Data& data) {
    const float radius = ReadRadius(data);
    // Rounding by the whole radius lets the two rims meet at the equator.
    return Drum(data, radius, radius, 2 * radius, radius, QuarterSteps(data));
}

Mesh Capsule(const Data& data) {
    const float radius = ReadRadius(data);
    // Less height than two radii would make the rounded ends overlap; at exactly that height the
    // capsule is a sphere.
    return Drum(data, radius, radius, Max(DecodedOr(data, "height", 2.0f), 2 * radius), radius, QuarterSteps(data));
}

Mesh Cylinder(const Data& data) {
    const float radius = ReadRadius(data);
    const float topRadius = DecodedOr(data, "top", radius);
    const float height = DecodedOr(data, "height", 1.0f);
    // A larger bevel would carry the rims past each other or across the axis.
    const float bevel = Clamp(DecodedOr(data, "bevel", 0.0f), 0.0f, Min(height / 2, Min(radius, topRadius)));
    return Drum(data, topRadius, radius, height, bevel, 2);
}

Mesh Cone(const Data& data) { return Drum(data, 0, ReadRadius(data), DecodedOr(data, "height", 1.0f), 0, 0); }

Mesh Torus(const Data& data) {
    const int tubeSides = ReadCount(data, "tubeSides", 8, 3, 64);
    // The radius reaches from the axis to the middle of the tube.
    return Turned(Outline::Circle({ReadRadius(data), 0}, DecodedOr(data, "tube", 0.1f), tubeSides), data);
}

} // namespace engine::shapes
