/*
 * Checks, reshapes and joins triangle lists. The other methods change vertices and indices without
 * updating bounds or version, so `Commit` has to follow them.
 */
#include "engine/geometry/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::Commit() {
    const auto missing = [&](std::uint32_t index) { return index >= Vertices.size(); };
    if (Indices.size() % 3 != 0 || std::ranges::any_of(Indices, missing)) {
        // Emptied before throwing, so no bad index remains for those who read the mesh later.
        Indices.clear();
        throw Error("a mesh's triangles name vertices that it does not have");
    }
    Box = {};
    for (const Vertex& vertex : Vertices) Box.Include(vertex.Position);
    ++Commits;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : Vertices) vertex.Normal = Vector3::Zero;
    // Adding to `first` avoids `size() - 2`, which would wrap around on an empty list.
    for (std::size_t first = 0; first + 2 < Indices.size(); first += 3) {
        Vertex& a = Vertices.at(Indices[first]);
        Vertex& b = Vertices.at(Indices[first + 1]);
        Vertex& c = Vertices.at(Indices[first + 2]);
        // Unit edges keep a triangle's area from weighting its share in the mean.
        const Vector3 normal = Cross(Normalized(b.Position - a.Position), Normalized(c.Position - a.Position));
        for (Vertex* corner : {&a, &b, &c}) corner->Normal += normal;
    }
    for (Vertex& vertex : Vertices) vertex.Normal = Normalized(vertex.Normal);
}

void Mesh::Facet() {
    std::vector<Vertex> corners;
    for (std::uint32_t& index : Indices) {
        // Two triangles sharing four vertices become six vertices with indices 0 to 5.
        corners.push_back(Vertices[index]);
        index = static_cast<std::uint32_t>(corners.size() - 1);
    }
    Vertices = std::move(corners);
    RecalculateNormals();
}

void Mesh::Append(const Mesh& other, const Matrix4& placement) {
    const auto base = static_cast<std::uint32_t>(Vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling.
    const Matrix4 normals = Transposed(Inverse(placement));
    for (Vertex vertex : other.Vertices) {
        vertex.Position = placement.TransformPoint(vertex.Position);
        vertex.Normal = Normalized(normals.TransformVector(vertex.Normal));
        Vertices.push_back(vertex);
    }

    // A negative determinant means mirroring, which reverses the winding; corners 0, 1, 2 are then
    // written as 0, 2, 1 to keep fronts clockwise.
    const bool mirrored = Dot(Cross(placement.Column(0), placement.Column(1)), placement.Column(2)) < 0;
    for (std::size_t first = 0; first + 2 < other.Indices.size(); first += 3) {
        Indices.push_back(base + other.Indices[first]);
        Indices.push_back(base + other.Indices[first + (mirrored ? 2 : 1)]);
        Indices.push_back(base + other.Indices[first + (mirrored ? 1 : 2)]);
    }
}

} // namespace engine
