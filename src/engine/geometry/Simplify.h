#pragma once

#include "engine/geometry/Mesh.h"

namespace engine {

/// The triangles of `indices` with edges collapsed until they stray from the surface by `error`, a share of the
/// mesh's size, or until no more than `targetIndices` are left, whichever comes first (0: no such target). The
/// vertices stay as they are; the result only refers to fewer of them.
std::vector<std::uint32_t> SimplifiedIndices(const Mesh& mesh, std::span<const std::uint32_t> indices, float error,
                                             std::size_t targetIndices = 0);

/// A copy of the mesh that keeps about `share` (0 to 1) of its triangles, and all its vertices as they are, so that
/// whatever runs parallel to them (extra texture coordinates, say) still fits.
Mesh SimplifiedMesh(const Mesh& mesh, float share);

} // namespace engine
