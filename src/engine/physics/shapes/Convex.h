#pragma once

#include "engine/math/Bounds.h"

#include <optional>
#include <span>

namespace engine::physics {

/// A convex piece of a shape in world space: a core, grown by a radius. The core is a box (which covers the point
/// of a sphere and the segment of a capsule) or the hull of some points.
struct Convex {
    Vector3 Center;
    std::array<Vector3, 3> Axes;     ///< the box's half sides, or the frame of `Points`
    std::span<const Vector3> Points; ///< empty for a box
    float Radius = 0;

    static Convex Sphere(Vector3 center, float radius) { return {.Center = center, .Radius = radius}; }
    static Convex Capsule(Vector3 from, Vector3 to, float radius);
    static Convex Box(const Pose& pose, Vector3 halfSides, float radius = 0);

    /// Keeps a view of the points, which count from `origin`.
    static Convex Hull(Vector3 origin, std::span<const Vector3> points);

    Convex Shifted(Vector3 offset) const { return {Center + offset, Axes, Points, Radius}; }
    Bounds WorldBounds() const;

    /// The way that a triangle faces; zero for any other piece.
    Vector3 Front() const;

    /// From the centre to the corner of the core that lies farthest along a direction.
    Vector3 FarthestOffset(Vector3 direction) const;

    /// From the centre to a point that is given in units of the axes.
    Vector3 Reach(Vector3 corner) const { return Axes[0] * corner.x + Axes[1] * corner.y + Axes[2] * corner.z; }
};

/// Where one piece comes nearest to another.
struct Gap {
    float Distance = 0; ///< negative when they overlap
    Vector3 Point;      ///< on the other
    Vector3 Normal;     ///< away from the other; zero when the cores meet, and the depth is unknown

    bool CoresMeet() const { return Normal == Vector3::Zero; }
};

struct Impact {
    float Fraction = 0; ///< of the motion
    Vector3 Point;      ///< on what was hit
    Vector3 Normal;     ///< away from what was hit; zero from deep inside a solid
    bool StartedInside = false;
};

/// Works in double precision: at full speed, a normal that is a quarter of a degree off kicks a runner into the air.
Gap MeasureGap(const Convex& piece, const Convex& other);

/// The first touch of a piece that moves in a straight line.
std::optional<Impact> Cast(const Convex& piece, Vector3 motion, const Convex& other);

} // namespace engine::physics
