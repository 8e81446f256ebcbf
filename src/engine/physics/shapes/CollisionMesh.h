#pragma once

#include "engine/geometry/Mesh.h"

#include <span>

class btBvhTriangleMeshShape;
class btQuantizedBvh;
class btTriangleIndexVertexArray;

namespace engine::physics {

using Triangle = std::array<Vector3, 3>;

/// A snapshot of a mesh, made fit for searching. All colliders of one mesh share it.
class CollisionMesh {
public:
    class Visitor {
    public:
        virtual void Visit(const Triangle& triangle) = 0;

    protected:
        ~Visitor() = default;
    };

    /// Null for a mesh without triangles.
    static std::shared_ptr<CollisionMesh> Of(const Mesh& mesh);

    explicit CollisionMesh(const Mesh& mesh);
    ~CollisionMesh();

    const Bounds& LocalBounds() const { return Box; }

    // Each of these is built on first use.
    std::span<const Vector3> HullPoints();
    const btQuantizedBvh& Tree();

    /// Calls `action` for at least the triangles that reach into a box.
    template <class Action> void ForEachIn(const Bounds& box, Action&& action) {
        Calling<Action> visitor(action);
        VisitBox(box, visitor);
    }

    /// Calls `action` for at least the triangles that a segment crosses.
    template <class Action> void ForEachAlong(Vector3 from, Vector3 to, Action&& action) {
        Calling<Action> visitor(action);
        VisitSegment(from, to, visitor);
    }

private:
    template <class Action> struct Calling final : Visitor {
        explicit Calling(Action& action) : Act(action) {}
        void Visit(const Triangle& triangle) override { Act(triangle); }
        Action& Act;
    };

    void VisitBox(const Bounds& box, Visitor& visitor);
    void VisitSegment(Vector3 from, Vector3 to, Visitor& visitor);

    std::uint32_t Version;
    Bounds Box;
    std::vector<Vector3> Positions;
    std::vector<int> Indices;
    std::vector<Vector3> Hull;
    std::unique_ptr<btTriangleIndexVertexArray> Source;
    std::unique_ptr<btBvhTriangleMeshShape> Searchable;
};

} // namespace engine::physics
