#include "engine/physics/shapes/ContactGeometry.h"

#include "engine/physics/shapes/Boxes.h"
#include "engine/physics/shapes/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::physics {
namespace {

/// Sharp shapes are rounded by this much, so that their cores stay apart while they rest.
constexpr float Rounding = 0.01f;

/// A rim that stands less than this above a surface is flush with it.
constexpr float SeamHeight = 0.01f;

/// The cosine of the angle between two normals past which one is a wall to the other, never a seam.
constexpr float WallCosine = 0.3f;

// Normals that differ by less than these lengths belong to one surface. A shape with corners rocks a little, and
// must keep all its supports.
constexpr float RoundNormalTolerance = 5e-4f;
constexpr float CorneredNormalTolerance = 0.1f;

/// Shows a piece to Bullet, with its centre as the origin.
class BulletPiece final : public btConvexInternalShape {
public:
    explicit BulletPiece(const Convex& piece) : Piece(piece) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = piece.Radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(Piece.FarthestOffset(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                           int count) const override {
        for (int index = 0; index < count; ++index) {
            supports[index] = localGetSupportingVertexWithoutMargin(directions[index]);
        }
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Piece"; }

private:
    const Convex& Piece;
};

/// The shortest way out for a piece whose core lies in another's.
Gap MeasureDepth(const Convex& piece, const Convex& other) {
    const BulletPiece first(piece), second(other);
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Penetration(&first, btTransform::getIdentity(), &second,
                                      ToBullet(Pose{other.Center - piece.Center}), {0, 1, 0}, found)) {
        return {Infinity};
    }
    const Vector3 wayOut = FromBullet(found.witnesses[1] - found.witnesses[0]);
    if (wayOut == Vector3::Zero) return {Infinity};
    return {-Length(wayOut), piece.Center + FromBullet(found.witnesses[1]), wayOut / Length(wayOut)};
}

/// A round piece that a turn or a teleport has stuck through a triangle leaves by the front, however far that is:
/// the shortest way out may lead under the floor.
Gap MeasureDepthBehind(const Convex& piece, const Convex& triangle, Vector3 crossing) {
    const Vector3 front = triangle.Front();
    return {Dot(piece.Center + piece.FarthestOffset(-front) - crossing, front) - piece.Radius, crossing, front};
}

Convex Rounded(const Shape& shape) {
    Convex piece = shape.Whole();
    if (shape.IsRound()) return piece;
    if (shape.IsBox())
        piece = Convex::Box(shape.GetPose(), Max(shape.LocalBounds().High - Vector3::One * Rounding, {}));
    piece.Radius = Rounding;
    return piece;
}

template <class Action> void ForEachCorner(const Convex& piece, Action&& action) {
    for (const Vector3 point : piece.Points) action(piece.Center + piece.Reach(point));
    if (!piece.Points.empty()) return;

    const auto sides = [&](int axis) { return piece.Axes[axis] == Vector3::Zero ? 1 : 2; };
    for (int x = 0; x < sides(0); ++x) {
        for (int y = 0; y < sides(1); ++y) {
            for (int z = 0; z < sides(2); ++z) {
                action(piece.Center + piece.Reach({1.0f - 2 * x, 1.0f - 2 * y, 1.0f - 2 * z}));
            }
        }
    }
}

/// One point cannot hold up a face or an edge: adds the corners that rest on the same surface as `nearest`.
void AddCornerContacts(const Convex& piece, const Convex& other, const Gap& nearest, std::vector<Gap>& contacts) {
    ForEachCorner(piece, [&](Vector3 corner) {
        const float height = Dot(corner - nearest.Point, nearest.Normal) - piece.Radius;
        const Vector3 foot = corner - nearest.Normal * (height + piece.Radius);
        if (height > ContactMargin || Distance(foot, nearest.Point) < ContactMargin) return;
        if (MeasureGap(Convex::Sphere(foot, 0), other).Distance > Rounding) return;
        contacts.push_back({height, foot, nearest.Normal});
    });
}

void FindBoxContacts(const Shape& shape, const Shape& other, std::vector<Gap>& contacts) {
    struct Collector final : btDiscreteCollisionDetectorInterface::Result {
        Collector(std::vector<Gap>& contacts, Vector3 origin) : Contacts(contacts), Origin(origin) {}
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
            Contacts.push_back({distance, Origin + FromBullet(point), FromBullet(normal)});
        }
        std::vector<Gap>& Contacts;
        Vector3 Origin;
    };

    // The detector sees only overlaps, so the first box is grown by the margin.
    const btBoxShape first(ToBullet(Grown(shape.LocalBounds(), ContactMargin).High));
    const btBoxShape second(ToBullet(other.LocalBounds().High));
    const Vector3 origin = shape.GetPose().Position;
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ToBullet(Pose{{}, shape.GetPose().Rotation});
    input.m_transformB = ToBullet(Pose{other.GetPose().Position - origin, other.GetPose().Rotation});

    const std::size_t known = contacts.size();
    Collector collector(contacts, origin);
    btBoxBoxDetector(&first, &second).getClosestPoints(input, collector, nullptr);
    for (Gap& contact : std::span(contacts).subspan(known)) {
        const Vector3 across = Abs(Inverse(shape.GetPose().Rotation) * contact.Normal);
        contact.Distance += ContactMargin * (across.x + across.y + across.z);
    }
}

} // namespace

void FindContacts(const Shape& shape, const Shape& other, std::vector<Gap>& contacts) {
    if (shape.IsBox() && other.IsBox()) return FindBoxContacts(shape, other, contacts);

    const Convex piece = Rounded(shape);
    other.ForEachPiece(Grown(shape.WorldBounds(), ContactMargin), [&](const Convex& otherPiece) {
        Gap gap = MeasureGap(piece, otherPiece);
        if (gap.CoresMeet()) {
            const bool pierces = shape.IsRound() && otherPiece.Front() != Vector3::Zero;
            gap = pierces ? MeasureDepthBehind(piece, otherPiece, gap.Point) : MeasureDepth(piece, otherPiece);
        }
        if (gap.Distance > ContactMargin) return;
        contacts.push_back(gap);
        if (!shape.IsSphere()) AddCornerContacts(piece, otherPiece, gap, contacts);
    });
}

bool IsSeam(const Gap& contact, const Gap& deeper, const Shape& shape) {
    const float tolerance = shape.IsRound() ? RoundNormalTolerance : CorneredNormalTolerance;
    return Distance(contact.Normal, deeper.Normal) > tolerance && Dot(contact.Normal, deeper.Normal) > WallCosine &&
           Dot(contact.Point - deeper.Point, deeper.Normal) < SeamHeight;
}

} // namespace engine::physics
