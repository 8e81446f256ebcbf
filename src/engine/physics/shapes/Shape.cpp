/*
 * Builds collider shapes, places them in the world and answers overlap, nearest point, cast and
 * ray queries. Place must come before a world query, since it sets the frame and the bounds that
 * these read. Queries with a piece walk the shape's convex pieces and combine the results; rays at
 * boxes and triangle meshes are solved in the shape's own space, and their fractions hold in the
 * world unchanged.
 */
#include "engine/physics/shapes/Shape.h"

namespace engine::physics {
namespace {

/// A mesh is never flattened to nothing, as its space could then not be entered.
constexpr float SmallestScale = 1e-4f;

/// The share of a triangle by which a ray may miss it, so that none slips through a seam.
constexpr float SeamTolerance = 1e-4f;

// Ordinary scales keep their sign, so -2 still mirrors, but 0 and -0.00005 both become 0.0001.
// ToMeshSpace divides by the result.
float Nonzero(float scale) { return Abs(scale) < SmallestScale ? SmallestScale : scale; }

/// The fraction of `motion` at which a ray enters the front of a triangle.
std::optional<float> CrossTriangle(Vector3 from, Vector3 motion, const Triangle& triangle) {
    const Vector3 ab = triangle[1] - triangle[0], ac = triangle[2] - triangle[0], start = from - triangle[0];
    const Vector3 normal = Cross(ab, ac);
    const float approach = -Dot(motion, normal), height = Dot(start, normal);
    // Both values carry the normal's length, which cancels in the division: a start 2 above the
    // plane and a motion of 4 straight down give 2 / 4 = 0.5. Rays that run along the plane, start
    // behind it or end before it drop out here, so approach is above zero when it divides.
    if (approach <= 0 || height < 0 || height > approach) return std::nullopt;

    const Vector3 moment = Cross(motion, start);
    const float u = -Dot(ac, moment) / approach, v = Dot(ab, moment) / approach;
    if (u < -SeamTolerance || v < -SeamTolerance || u + v > 1 + SeamTolerance) return std::nullopt;
    return height / approach;
}

} // namespace

Shape Shape::Box(Vector3 halfSides) {
    Shape shape;
    shape.Type = Kind::Box;
    shape.Measures = Abs(halfSides);
    return shape;
}

Shape Shape::Capsule(Vector3 halfSpine, float radius) {
    Shape shape;
    shape.Type = halfSpine == Vector3::Zero ? Kind::Sphere : Kind::Capsule;
    shape.Measures = halfSpine;
    shape.Piece.Radius = radius;
    return shape;
}

Shape Shape::FromMesh(const Mesh& mesh, Vector3 scale, bool convex) {
    Shape shape;
    shape.Triangles = CollisionMesh::Of(mesh);
    if (!shape.Triangles) return shape;
    shape.Type = convex ? Kind::Hull : Kind::Triangles;
    shape.Measures = {Nonzero(scale.x), Nonzero(scale.y), Nonzero(scale.z)};
    // The piece only views the hull's points; Triangles owns them and keeps them alive, in copies
    // of the shape too.
    if (convex) shape.Piece.Points = shape.Triangles->HullPoints();
    else shape.Triangles->Tree(); // now, while loading, and not when the player first comes near
    return shape;
}

void Shape::Place(const Pose& pose) {
    At = pose;
    Piece.Center = pose.Position;
    // For a mesh, Measures is the scale, so these axes turn and scale at once: at scale 2, Reach
    // takes (1, 0, 0) to 2 along the turned x axis.
    if (Type != Kind::Sphere) Piece.Axes = Convex::Box(pose, Measures).Axes;
    Covered = Triangles ? Triangles->LocalBounds().Transformed(Matrix4::Compose(At.Position, At.Rotation, Measures))
                        : Piece.WorldBounds();
}

Bounds Shape::LocalBounds() const {
    if (Triangles) return Triangles->LocalBounds().Transformed(Matrix4::Compose({}, {}, Measures));
    return Grown(Bounds::Around({}, Measures), Piece.Radius);
}

Convex Shape::RoundCore() const {
    if (IsRound()) return Piece;
    const Bounds box = LocalBounds();
    const Vector3 half = box.Extents();
    return Convex::Sphere(At * box.Center(), Min(half.x, Min(half.y, half.z)));
}

Vector3 Shape::ToMeshSpace(Vector3 vector) const {
    // Undoes Place in reverse, first the turn, then the scale. A position needs At.Position
    // subtracted beforehand.
    const Vector3 turned = Inverse(At.Rotation) * vector;
    return {turned.x / Measures.x, turned.y / Measures.y, turned.z / Measures.z};
}

Bounds Shape::ToMeshSpace(const Bounds& box) const {
    const Vector3 half = box.Extents();
    // Adding up the sizes of the three converted half sides encloses the turned box: at scale 1,
    // half sides of 1 and 1 turned by 45 degrees reach about 1.41.
    return Bounds::Around(ToMeshSpace(box.Center() - At.Position), Abs(ToMeshSpace(Vector3{half.x, 0, 0})) +
                                                                       Abs(ToMeshSpace(Vector3{0, half.y, 0})) +
                                                                       Abs(ToMeshSpace(Vector3{0, 0, half.z})));
}

bool Shape::Overlaps(const Convex& piece) const {
    bool found = false;
    ForEachPiece(piece.WorldBounds(),
                 [&](const Convex& own) { found = found || MeasureGap(piece, own).Distance <= 0; });
    return found;
}

Vector3 Shape::ClosestPoint(Vector3 point) const {
    Gap nearest{Infinity, At.Position};
    ForEachPiece(Covered, [&](const Convex& own) {
        const Gap gap = MeasureGap(Convex::Sphere(point, 0), own);
        if (gap.Distance < nearest.Distance) nearest = gap;
    });
    // At zero or less the point lies in or on a piece and is its own answer. If no piece was
    // visited, the shape's position is returned.
    return nearest.Distance <= 0 ? point : nearest.Point;
}

std::optional<Impact> Shape::Cast(const Convex& piece, Vector3 motion) const {
    std::optional<Impact> first;
    ForEachPieceAlong(piece.WorldBounds(), motion, [&](const Convex& own) {
        const auto impact = physics::Cast(piece, motion, own);
        // A start inside has fraction 0 and must also win over a mere touch at 0, hence the extra
        // test. Among several such starts, the last one visited stays.
        if (impact && (!first || impact->StartedInside || impact->Fraction < first->Fraction)) first = impact;
    });
    return first;
}

std::optional<Impact> Shape::CastRay(Vector3 from, Vector3 motion) const {
    if (Type == Kind::Box) return CastRayAtBox(from, motion);
    if (Type == Kind::Triangles) return CastRayAtTriangles(from, motion);
    const auto impact = physics::Cast(Convex::Sphere(from, 0), motion, Piece);
    return impact && !impact->StartedInside ? impact : std::nullopt;
}

std::optional<Impact> Shape::CastRayAtBox(Vector3 from, Vector3 motion) const {
    const Quaternion toLocal = Inverse(At.Rotation);
    const BoxCrossing crossing(LocalBounds(), toLocal * (from - At.Position), toLocal * motion);
    // Entry is negative from inside. With a half side of 1, a start at x = -3 and a motion of 4
    // along x, it is (-1 + 3) / 4 = 0.5.
    if (!crossing || crossing.Entry < 0) return std::nullopt;
    return Impact{crossing.Entry, from + motion * crossing.Entry, At.Rotation * crossing.Normal};
}

std::optional<Impact> Shape::CastRayAtTriangles(Vector3 from, Vector3 motion) const {
    const Vector3 localFrom = ToMeshSpace(from - At.Position), localMotion = ToMeshSpace(motion);
    float first = Infinity;
    Triangle face;
    Triangles->ForEachAlong(localFrom, localFrom + localMotion, [&](const Triangle& triangle) {
        const auto fraction = CrossTriangle(localFrom, localMotion, triangle);
        if (!fraction || *fraction >= first) return;
        first = *fraction;
        face = triangle;
    });
    if (first > 1) return std::nullopt;

    // A mirroring scale turns the winding round, so the ray decides which way the normal points.
    const Vector3 normal = Cross(Piece.Reach(face[1] - face[0]), Piece.Reach(face[2] - face[0]));
    // The edges were scaled before the cross product, because a normal taken in mesh space would
    // tilt under an uneven scale.
    return Impact{first, from + motion * first, normal * (-Sign(Dot(normal, motion)) / Length(normal))};
}

} // namespace engine::physics
