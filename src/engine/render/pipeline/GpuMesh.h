#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/pipeline/Frustum.h"

namespace engine {

struct IndexRange {
    int First = 0, Count = 0;

    auto operator<=>(const IndexRange&) const = default;
};

/// An empty array of `Mesh::Vertex`, laid out as "include/Surface.glsl" reads it.
VertexArray MakeSurfaceArray();

/// A mesh in GL's memory, with simpler versions of itself for the distance and for shadows.
class GpuMesh {
public:
    enum class Purpose { Picture, Shadow };

    /// Uploads the mesh when it is new or has been edited.
    static const GpuMesh& Of(const Mesh& mesh);

    /// The fewest triangles that show, to within `tolerance` world units, all of the mesh that lies in the volume.
    IndexRange Select(Purpose purpose, const Matrix4& placement, const Frustum& volume, float tolerance) const;

    const VertexArray& Triangles() const { return Array; }

private:
    struct Level {
        IndexRange Range;
        float Error = 0; ///< in the mesh's own units
    };

    void Upload(const Mesh& mesh);
    void MeasureChunks(const Mesh& mesh);
    static std::vector<Level> AddLevels(const Mesh& mesh, std::span<const std::uint32_t> full,
                                        std::vector<std::uint32_t>& all);
    IndexRange VisibleChunks(IndexRange whole, const Matrix4& placement, const Frustum& volume) const;

    VertexArray Array = MakeSurfaceArray();
    const Mesh* Owner = nullptr; ///< a copied mesh starts out with the cache of the one that it was copied from
    std::uint32_t Version = 0;
    std::vector<Level> PictureLevels, ShadowLevels; ///< the finest first
    std::vector<Bounds> Chunks;                     ///< of equal runs of triangles; only for a large mesh
};

} // namespace engine
