/*
 * Holds what the shape builders share: reading bounded counts and outlines, limiting vertices, and
 * joining vertices into triangles. Builders push vertices with their normals first and call
 * JoinRows or AddTriangle afterwards, since the normals decide the winding.
 */
#include "engine/geometry/Shapes.h"

#include "engine/core/Format.h"
#include "engine/data/Codec.h"

namespace engine::shapes {

int ReadCount(const Data& record, Name key, int fallback, int least, int most) {
    const int count = DecodedOr(record, key, fallback);
    if (count < least || count > most) record.Fail(Format("\"{}\" lies between {} and {}", key.Text(), least, most));
    return count;
}

void ExpectFewVertices(const Data& record, std::size_t count) {
    constexpr std::size_t MostVertices = 1'000'000;
    if (count > MostVertices) record.Fail("too many vertices");
}

Outline ReadOutline(const Data& record, Name key, bool closed) {
    Outline outline = Outline::FromData(record.Require(key), closed);
    outline.RoundOff(ReadCount(record, "smooth", 0, 0, 3));
    return outline;
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Mesh::Vertex &first = mesh.Vertices[a], &second = mesh.Vertices[b], &third = mesh.Vertices[c];
    // With edges of unit length the product depends on the angle alone, so tiny triangles are not
    // mistaken for empty ones.
    const Vector3 face =
        Cross(Normalized(second.Position - first.Position), Normalized(third.Position - first.Position));
    // Rows that meet in a pole repeat one position, which leaves some triangles without area.
    if (face == Vector3::Zero || second.Position == third.Position) return;
    if (Dot(face, first.Normal + second.Normal + third.Normal) < 0) std::swap(b, c);
    mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

// Takes the vertices up to the mesh's end, so nothing else may follow the rows yet. With 3 columns
// from 0, the first cell gives 0 3 4 and 0 4 1, and index 2, the end of its row, starts no cell.
void JoinRows(Mesh& mesh, std::size_t first, std::size_t columns) {
    for (std::size_t index = first; index + columns < mesh.Vertices.size(); ++index) {
        if ((index - first) % columns == columns - 1) continue;
        const auto near = static_cast<std::uint32_t>(index), far = static_cast<std::uint32_t>(index + columns);
        AddTriangle(mesh, near, far, far + 1);
        AddTriangle(mesh, near, far + 1, near + 1);
    }
}

} // namespace engine::shapes
