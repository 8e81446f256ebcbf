/*
 * Reduces triangles with meshoptimizer, either for a list of indices or for a whole copied mesh,
 * leaving the vertices in place.
 */
#include "engine/geometry/Simplify.h"

#include <meshoptimizer.h>

namespace engine {

std::vector<std::uint32_t> SimplifiedIndices(const Mesh& mesh, std::span<const std::uint32_t> indices, float error,
                                             std::size_t targetIndices) {
    if (indices.empty() || mesh.Vertices.empty()) return {};
    // The library writes into a buffer as large as its input and returns the count it used, to
    // which the list is then cut.
    std::vector<std::uint32_t> simpler(indices.size());
    simpler.resize(meshopt_simplify(simpler.data(), indices.data(), indices.size(), &mesh.Vertices[0].Position.x,
                                    mesh.Vertices.size(), sizeof(Mesh::Vertex), targetIndices, error, 0, nullptr));
    return simpler;
}

Mesh SimplifiedMesh(const Mesh& mesh, float share) {
    Mesh simpler = mesh;
    simpler.Cache = {};
    const std::size_t triangles = mesh.Indices.size() / 3;
    // A share of 0.25 of 1,000 triangles asks for 750 indices. At least one triangle is asked for
    // below, because a target of 0 would mean no target.
    const auto kept = static_cast<std::size_t>(static_cast<float>(triangles) * Clamp(share, 0.0f, 1.0f));
    // Bounded by the count alone: an error of the mesh's whole size lets any collapse through.
    simpler.Indices = SimplifiedIndices(mesh, mesh.Indices, 1, 3 * std::max<std::size_t>(kept, 1));
    simpler.Commit();
    return simpler;
}

} // namespace engine
