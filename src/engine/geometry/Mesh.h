#pragma once

#include "engine/data/Resources.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

/// Triangles that serve for drawing and collision alike. A front face is clockwise seen from outside, so its
/// normal is `Cross(b - a, c - a)`. docs/meshes.md lists the shapes by which data describes one.
class Mesh {
public:
    static constexpr std::string_view Extension = ".mesh.json";
    static std::shared_ptr<Mesh> FromData(const Data& data);

    struct Vertex {
        Vector3 Position;
        Vector3 Normal;
        Vector2 Uv; ///< in units of length along the surface, so that a pattern keeps its size; 0 to 1 on a quad
        Color Tint;
        float Glow = 0; ///< how much of the tint shines by itself
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices; ///< three for each triangle

    /// Call after editing the two lists. Throws when an index lies past the vertices.
    void Commit();

    /// Counts up with each `Commit`.
    std::uint32_t Version() const { return Commits; }
    const Bounds& LocalBounds() const { return Box; }

    /// Gives each vertex the mean normal of its triangles.
    void RecalculateNormals();

    /// Gives each triangle three vertices of its own, so that it shows as a flat face.
    void Facet();

    /// Adds the triangles of another mesh.
    void Append(const Mesh& other, const Matrix4& placement = {});

    /// What a system derives from this mesh and keeps for as long as the mesh lives.
    struct Derived {
        std::shared_ptr<void> Drawing;
        std::shared_ptr<void> Collision;
    };
    mutable Derived Cache;

private:
    Bounds Box;
    std::uint32_t Commits = 0;
};

} // namespace engine
