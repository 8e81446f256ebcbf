#include "engine/render/pipeline/GpuMesh.h"

#include <meshoptimizer.h>

#include "engine/geometry/Simplify.h"

namespace engine {
namespace {

/// A mesh that is longer than this, in units, is seldom seen whole: near, it is culled piece by piece. Only from afar
/// is it simplified, by finer shares of its size.
constexpr float LargeMeshSize = 120;
constexpr int ChunkIndices = 3 * 128;

/// How far each simpler level may stray, as a share of the mesh's size.
constexpr std::array LevelErrors{0.02f, 0.06f, 0.15f};
constexpr std::array LargeLevelErrors{0.004f, 0.012f, 0.04f};
constexpr std::size_t FewestIndicesToSimplify = 3 * 48;

/// A level costs a draw call, and so must keep less than this share of the triangles.
constexpr float WorthwhileShare = 0.7f;

float Largest(Vector3 v) { return Max(v.x, Max(v.y, v.z)); }
bool IsLarge(const Mesh& mesh) { return Largest(mesh.LocalBounds().Size()) > LargeMeshSize; }

/// Shadows need no seams: vertices in the same place become one.
std::vector<std::uint32_t> Welded(const Mesh& mesh) {
    std::vector<std::uint32_t> indices(mesh.Indices.size());
    meshopt_generateShadowIndexBuffer(indices.data(), mesh.Indices.data(), indices.size(), &mesh.Vertices[0].Position,
                                      mesh.Vertices.size(), sizeof(Vector3), sizeof(Mesh::Vertex));
    return indices;
}

IndexRange Append(std::vector<std::uint32_t>& all, std::span<const std::uint32_t> indices) {
    const IndexRange range{static_cast<int>(all.size()), static_cast<int>(indices.size())};
    all.insert(all.end(), indices.begin(), indices.end());
    return range;
}

} // namespace

VertexArray MakeSurfaceArray() {
    using Vertex = Mesh::Vertex;
    return {sizeof(Vertex),
            {{3, offsetof(Vertex, Position)},
             {3, offsetof(Vertex, Normal)},
             {2, offsetof(Vertex, Uv)},
             {4, offsetof(Vertex, Tint)},
             {1, offsetof(Vertex, Glow)}}};
}

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    auto* cached = static_cast<GpuMesh*>(mesh.Cache.Drawing.get());
    if (cached && cached->Owner == &mesh && cached->Version == mesh.Version()) return *cached;
    if (!cached || cached->Owner != &mesh) mesh.Cache.Drawing = std::make_shared<GpuMesh>();
    cached = static_cast<GpuMesh*>(mesh.Cache.Drawing.get());
    cached->Upload(mesh);
    return *cached;
}

void GpuMesh::Upload(const Mesh& mesh) {
    const bool isEdited = std::exchange(Owner, &mesh) != nullptr;
    Version = mesh.Version();
    Array.SetVertices(std::as_bytes(std::span(mesh.Vertices)));
    MeasureChunks(mesh);

    // What has changed once may change in every frame, and is not worth preparing.
    if (isEdited) {
        PictureLevels.assign(1, {{0, static_cast<int>(mesh.Indices.size())}});
        ShadowLevels = PictureLevels;
        return Array.SetIndices(mesh.Indices);
    }
    std::vector<std::uint32_t> all;
    PictureLevels = AddLevels(mesh, mesh.Indices, all);
    ShadowLevels = AddLevels(mesh, Welded(mesh), all);
    Array.SetIndices(all);
}

void GpuMesh::MeasureChunks(const Mesh& mesh) {
    Chunks.clear();
    if (!IsLarge(mesh)) return;
    for (std::size_t index = 0; index < mesh.Indices.size(); ++index) {
        if (index % ChunkIndices == 0) Chunks.emplace_back();
        Chunks.back().Include(mesh.Vertices[mesh.Indices[index]].Position);
    }
}

std::vector<GpuMesh::Level> GpuMesh::AddLevels(const Mesh& mesh, std::span<const std::uint32_t> full,
                                               std::vector<std::uint32_t>& all) {
    std::vector<Level> levels{{Append(all, full)}};
    if (full.size() < FewestIndicesToSimplify) return levels;
    for (const float error : IsLarge(mesh) ? LargeLevelErrors : LevelErrors) {
        const auto indices = SimplifiedIndices(mesh, full, error);
        if (indices.empty() || indices.size() > levels.back().Range.Count * WorthwhileShare) continue;
        levels.push_back({Append(all, indices), error * Largest(mesh.LocalBounds().Size())});
    }
    return levels;
}

IndexRange GpuMesh::Select(Purpose purpose, const Matrix4& placement, const Frustum& volume, float tolerance) const {
    const std::vector<Level>& levels = purpose == Purpose::Picture ? PictureLevels : ShadowLevels;
    const float scale = Sqrt(Largest(
        {SquaredLength(placement.Column(0)), SquaredLength(placement.Column(1)), SquaredLength(placement.Column(2))}));
    std::size_t level = levels.size() - 1;
    while (level > 0 && levels[level].Error * scale > tolerance) --level;
    if (Chunks.empty()) return levels[level].Range;
    // A large mesh draws the stretch in view, unless a simpler whole is fewer triangles still.
    const IndexRange visible = VisibleChunks(levels.front().Range, placement, volume);
    return level > 0 && levels[level].Range.Count < visible.Count ? levels[level].Range : visible;
}

IndexRange GpuMesh::VisibleChunks(IndexRange whole, const Matrix4& placement, const Frustum& volume) const {
    const auto isHidden = [&](int chunk) { return !volume.Touches(Chunks[chunk].Transformed(placement)); };
    int first = 0, end = static_cast<int>(Chunks.size());
    while (first < end && isHidden(first)) ++first;
    if (first == end) return {};
    while (isHidden(end - 1)) --end;
    return {whole.First + first * ChunkIndices, Min(end * ChunkIndices, whole.Count) - first * ChunkIndices};
}

} // namespace engine
