/*
 * Measures the gap between two convex pieces and sweeps one piece against another. Both rest on
 * finding the corner of a core that lies farthest along a direction: the gap search feeds such
 * corners to a simplex until it comes no nearer to the origin, then takes the radii off the
 * distance. A cast repeats that search at growing fractions of the motion.
 */
#include "engine/physics/shapes/Convex.h"

#include "engine/physics/shapes/Boxes.h"
#include "engine/physics/shapes/Simplex.h"

namespace engine::physics {
namespace {

constexpr int MaxIterations = 32;

/// Cores whose squared distance is under this meet.
constexpr double MeetingTolerance = 1e-14;

/// The search for a gap ends when an iteration could gain less than this share of it.
constexpr double GapTolerance = 1e-10;

/// A cast stops this short of its target, where there is still a gap to take the normal from.
constexpr float CastClearance = 2e-5f;

Precise Widened(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 Narrowed(Precise v) { return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)}; }

// Gives an offset from the centre, without the radius. With half sides 1, 2 and 3 along the world
// axes, the direction (1, -1, 0) gives (1, -2, 3), as a zero counts as positive. For points, the
// direction is taken into their frame, which ranks them as in the world without moving each one.
Precise Support(const Convex& piece, Precise direction) {
    const Precise x = Widened(piece.Axes[0]), y = Widened(piece.Axes[1]), z = Widened(piece.Axes[2]);
    const Precise local{dot(x, direction), dot(y, direction), dot(z, direction)};
    if (piece.Points.empty()) return (local.x < 0 ? -x : x) + (local.y < 0 ? -y : y) + (local.z < 0 ? -z : z);
    const Precise corner =
        Widened(*std::ranges::max_element(piece.Points, {}, [&](Vector3 point) { return dot(Widened(point), local); }));
    return x * corner.x + y * corner.y + z * corner.z;
}

/// The Gilbert-Johnson-Keerthi distance search, with the piece moved by `shift`.
Gap MeasureShifted(const Convex& piece, Precise shift, const Convex& other) {
    const Precise offset = Widened(piece.Center) - Widened(other.Center) + shift;
    const auto cornerToward = [&](Precise direction) {
        const Precise onOther = Support(other, -direction);
        return Simplex::Corner{offset + Support(piece, direction) - onOther, onOther};
    };

    Simplex simplex(cornerToward(-offset));
    double squared = dot(simplex.Nearest(), simplex.Nearest());
    for (int iteration = 0; iteration < MaxIterations && squared > MeetingTolerance; ++iteration) {
        const Simplex::Corner corner = cornerToward(-simplex.Nearest());
        // The new corner bounds what can still be gained. With the nearest point at (2, 0, 0),
        // squared is 4: a corner at x = 2 gains nothing and ends the search, while one at x = 1
        // leaves 2 and goes on.
        if (squared - dot(corner.Difference, simplex.Nearest()) <= squared * GapTolerance) break;
        if (!simplex.Improve(corner)) break;
        squared = dot(simplex.Nearest(), simplex.Nearest());
    }

    const Vector3 onCore = Narrowed(Widened(other.Center) + simplex.NearestOnOther());
    // Without a distance there is no direction, so the normal stays zero, which CoresMeet looks
    // for. The distance then counts the radii alone, not how deep the cores lie.
    if (squared <= MeetingTolerance) return {-piece.Radius - other.Radius, onCore};
    const double distance = std::sqrt(squared);
    const Vector3 normal = Narrowed(simplex.Nearest() / distance);
    return {static_cast<float>(distance - piece.Radius - other.Radius), onCore + normal * other.Radius, normal};
}

} // namespace

Convex Convex::Capsule(Vector3 from, Vector3 to, float radius) {
    return {.Center = (from + to) / 2, .Axes = {(to - from) / 2}, .Radius = radius};
}

Convex Convex::Box(const Pose& pose, Vector3 halfSides, float radius) {
    const Quaternion turn = pose.Rotation;
    return {.Center = pose.Position,
            .Axes = {turn * Vector3{halfSides.x, 0, 0}, turn * Vector3{0, halfSides.y, 0},
                     turn * Vector3{0, 0, halfSides.z}},
            .Radius = radius};
}

Convex Convex::Hull(Vector3 origin, std::span<const Vector3> points) {
    return {origin, {Vector3::Right, Vector3::Up, Vector3::Forward}, points};
}

Bounds Convex::WorldBounds() const {
    if (Points.empty()) return Grown(Bounds::Around(Center, Abs(Axes[0]) + Abs(Axes[1]) + Abs(Axes[2])), Radius);
    Bounds box;
    for (const Vector3 point : Points) box.Include(Center + Reach(point));
    return Grown(box, Radius);
}

Vector3 Convex::Front() const {
    if (Points.size() != 3) return Vector3::Zero;
    return Normalized(Cross(Reach(Points[1] - Points[0]), Reach(Points[2] - Points[0])));
}

Vector3 Convex::FarthestOffset(Vector3 direction) const { return Narrowed(Support(*this, Widened(direction))); }

Gap MeasureGap(const Convex& piece, const Convex& other) { return MeasureShifted(piece, Precise(0), other); }

// Nothing can be hit before the plane that separates the two, so the piece advances from one such plane to the next.
std::optional<Impact> Cast(const Convex& piece, Vector3 motion, const Convex& other) {
    Gap gap = MeasureGap(piece, other);
    if (gap.CoresMeet()) return Impact{0, gap.Point, other.Front(), true};
    if (gap.Distance < 0) return Impact{0, gap.Point, gap.Normal, true};

    double fraction = 0;
    for (int iteration = 0; iteration < MaxIterations; ++iteration) {
        const double approach = -dot(Widened(motion), Widened(gap.Normal));
        // A motion along or away from the separating plane cannot lead to a touch, so a piece
        // resting on a surface may slide or lift off without a hit.
        if (approach <= 0) return std::nullopt;
        if (gap.Distance <= 2 * CastClearance) break;
        // With a gap of 1 and a motion of 4 straight at a flat side, the fraction becomes just
        // under 0.25, and the tiny gap left ends the loop.
        fraction += (gap.Distance - CastClearance) / approach;
        if (fraction > 1) return std::nullopt;
        const Gap next = MeasureShifted(piece, Widened(motion) * fraction, other);
        if (next.CoresMeet()) return Impact{static_cast<float>(fraction), next.Point, gap.Normal};
        gap = next;
    }
    // Also reached when the iterations run out; the fraction is then early rather than late, as no
    // step passes a separating plane.
    return Impact{static_cast<float>(fraction), gap.Point, gap.Normal};
}

} // namespace engine::physics
