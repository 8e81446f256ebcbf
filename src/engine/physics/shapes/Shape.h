#pragma once

#include "engine/physics/shapes/Boxes.h"
#include "engine/physics/shapes/CollisionMesh.h"
#include "engine/physics/shapes/Convex.h"

namespace engine::physics {

/// A collider's form at its scale, placed in the world. Without a mesh to make it from, it is empty.
class Shape {
public:
    Shape() = default;
    static Shape Box(Vector3 halfSides);

    /// A sphere when `halfSpine`, which lies along one axis, is zero.
    static Shape Capsule(Vector3 halfSpine, float radius);
    static Shape FromMesh(const Mesh& mesh, Vector3 scale, bool convex);

    bool IsEmpty() const { return Type == Kind::Empty; }
    bool IsBox() const { return Type == Kind::Box; }
    bool IsRound() const { return Type == Kind::Sphere || Type == Kind::Capsule; }
    bool IsSphere() const { return Type == Kind::Sphere; }

    const Pose& GetPose() const { return At; }
    void Place(const Pose& pose);
    const Bounds& WorldBounds() const { return Covered; }

    /// Before `Place` turns it.
    Bounds LocalBounds() const;

    /// For all but a mesh of triangles.
    const Convex& Whole() const { return Piece; }

    /// A sphere or capsule that lies inside a convex shape, and fills most of its thickness.
    Convex RoundCore() const;

    /// Calls `action` for the convex pieces that may reach into a box: the whole shape, or some triangles.
    template <class Action> void ForEachPiece(const Bounds& box, Action&& action) const {
        if (Type != Kind::Triangles) return action(Piece);
        const bool mirrored = Measures.x * Measures.y * Measures.z < 0;
        Triangles->ForEachIn(ToMeshSpace(box), [&](const Triangle& triangle) {
            Triangle offsets{Piece.Reach(triangle[0]), Piece.Reach(triangle[1]), Piece.Reach(triangle[2])};
            if (mirrored) std::swap(offsets[1], offsets[2]);
            action(Convex::Hull(At.Position, offsets));
        });
    }

    /// The same for a box that moves in a straight line. Most of what lies beside a slanting way is left out.
    template <class Action> void ForEachPieceAlong(const Bounds& box, Vector3 motion, Action&& action) const {
        const Vector3 center = box.Center(), reach = Grown(box, CastSlack).Extents();
        ForEachPiece(Swept(box, motion), [&](const Convex& piece) {
            const Bounds own = piece.WorldBounds();
            if (BoxCrossing({own.Low - reach, own.High + reach}, center, motion)) action(piece);
        });
    }

    bool Overlaps(const Convex& piece) const;
    Vector3 ClosestPoint(Vector3 point) const;

    /// The first touch of a moving piece; one that it starts with comes before all others.
    std::optional<Impact> Cast(const Convex& piece, Vector3 motion) const;

    /// Nothing for a ray that starts inside, or meets only the backs of triangles.
    std::optional<Impact> CastRay(Vector3 from, Vector3 motion) const;

private:
    enum class Kind { Empty, Sphere, Capsule, Box, Hull, Triangles };

    /// More than the rounding of a position at the far end of a stage.
    static constexpr float CastSlack = 1e-3f;

    Bounds ToMeshSpace(const Bounds& box) const;
    Vector3 ToMeshSpace(Vector3 vector) const;
    std::optional<Impact> CastRayAtBox(Vector3 from, Vector3 motion) const;
    std::optional<Impact> CastRayAtTriangles(Vector3 from, Vector3 motion) const;

    Kind Type = Kind::Empty;
    Pose At;
    Vector3 Measures; ///< half the sides of the core, or the scale of a mesh
    Bounds Covered;
    Convex Piece; ///< of triangles, only their frame
    std::shared_ptr<CollisionMesh> Triangles;
};

} // namespace engine::physics
