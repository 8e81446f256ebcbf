/*
 * Copies a mesh's positions and indices and finds the triangles near a box or a segment with a
 * Bullet tree built over the copy. Each mesh caches one copy, which is replaced on request once
 * the mesh's version has changed. A search takes leaves from the tree and hands them, as corner
 * positions, to the caller's visitor.
 */
#include "engine/physics/shapes/CollisionMesh.h"

#include "engine/physics/shapes/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

namespace engine::physics {
namespace {

struct LeafCallback final : btNodeOverlapCallback {
    LeafCallback(std::span<const Vector3> positions, std::span<const int> indices, CollisionMesh::Visitor& visitor)
        : Positions(positions), Indices(indices), Visitor(visitor) {}

    void processNode(int, int triangle) override {
        // Three indices make a triangle, so triangle 4 starts at index 12. The part number is
        // ignored because the tree holds a single part.
        const auto corners = Indices.subspan(triangle * std::size_t{3});
        Visitor.Visit({Positions[corners[0]], Positions[corners[1]], Positions[corners[2]]});
    }

    std::span<const Vector3> Positions;
    std::span<const int> Indices;
    CollisionMesh::Visitor& Visitor;
};

} // namespace

std::shared_ptr<CollisionMesh> CollisionMesh::Of(const Mesh& mesh) {
    if (mesh.Indices.size() < 3) return nullptr;
    auto shared = std::static_pointer_cast<CollisionMesh>(mesh.Cache.Collision);
    // The cast above is unchecked, so nothing but a CollisionMesh may go into this slot. Holders
    // of an outdated copy keep it alive; only later callers get the new one.
    if (!shared || shared->Version != mesh.Version()) mesh.Cache.Collision = shared = std::make_shared<CollisionMesh>(mesh);
    return shared;
}

CollisionMesh::CollisionMesh(const Mesh& mesh)
    : Version(mesh.Version()), Box(mesh.LocalBounds()), Indices(mesh.Indices.begin(), mesh.Indices.end()) {
    Positions.reserve(mesh.Vertices.size());
    for (const Mesh::Vertex& vertex : mesh.Vertices) Positions.push_back(vertex.Position);
}

// Defined here because deleting the Bullet objects needs their full types, which the header only
// declares.
CollisionMesh::~CollisionMesh() = default;

std::span<const Vector3> CollisionMesh::HullPoints() {
    if (Hull.empty()) {
        btConvexHullComputer computer;
        computer.compute(&Positions.front().x, sizeof(Vector3), static_cast<int>(Positions.size()), 0, 0);

        // The computer's own vertices are rounded to a grid.
        for (int index = 0; index < computer.original_vertex_index.size(); ++index) {
            Hull.push_back(Positions[computer.original_vertex_index[index]]);
        }
    }
    return Hull;
}

const btQuantizedBvh& CollisionMesh::Tree() {
    if (!Searchable) {
        // Bullet keeps pointers into Indices and Positions, so neither may change from here on.
        // Source is declared before Searchable and so outlives it on destruction.
        Source = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(Indices.size() / 3), Indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(Positions.size()), &Positions.front().x, static_cast<int>(sizeof(Vector3)));
        Searchable = std::make_unique<btBvhTriangleMeshShape>(Source.get(), /*quantized*/ true);
    }
    return *Searchable->getOptimizedBvh();
}

void CollisionMesh::VisitBox(const Bounds& box, Visitor& visitor) {
    LeafCallback callback(Positions, Indices, visitor);
    // The tree compares boxes, not the triangles themselves, so the visitor may get some that miss
    // the box.
    Tree().reportAabbOverlappingNodex(&callback, ToBullet(box.Low), ToBullet(box.High));
}

void CollisionMesh::VisitSegment(Vector3 from, Vector3 to, Visitor& visitor) {
    // A ray exactly along a seam must not slip between the boxes on either side.
    const btVector3 thickness(1e-3f, 1e-3f, 1e-3f);
    LeafCallback callback(Positions, Indices, visitor);
    Tree().reportBoxCastOverlappingNodex(&callback, ToBullet(from), ToBullet(to), -thickness, thickness);
}

} // namespace engine::physics
