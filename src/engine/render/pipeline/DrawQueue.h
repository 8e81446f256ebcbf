#pragma once

#include "engine/render/Material.h"
#include "engine/render/pipeline/GpuMesh.h"

namespace engine {

// What a mesh, and what quads, are drawn with when they have no material.
const Material& PlainLit();
const Material& PlainUnlit();

/// A mesh, or a run of quads, that is waiting to be drawn.
struct DrawItem {
    const GpuMesh* Geometry = nullptr; ///< null for quads
    IndexRange Range;
    const Material* Surface = nullptr;
    const PropertyBlock* Properties = nullptr; ///< null when there are none
    Texture* Picture = nullptr;                ///< in place of the material's "_MainTex"
    Matrix4 Placement;
    float Distance = 0;
    float Share = 0; ///< of the view's height, that its box spans; 0 for quads, and for what is not sorted nearest first
    bool Mirrored = false;
    bool NearPointLight = false;
    bool NearFartherPointLight = false; ///< one beyond the four nearest to the eye reaches it too
    bool PastShadows = false; ///< wholly beyond the shadows' distance
};

/// Gathers items, puts them in order, and joins those that one call can draw. It keeps its memory from frame to frame.
class DrawQueue {
public:
    struct Batch {
        const DrawItem* Item = nullptr; ///< the first of them
        IndexRange Range;
        int FirstInstance = 0, Instances = 1;
        bool PastShadows = false; ///< all of them are, and so it is drawn without shadows
    };

    enum class Sorting { NearestFirst, FarthestFirst };

    explicit DrawQueue(Sorting sorting = Sorting::NearestFirst) : Order(sorting) {}

    void Clear();
    void Add(const DrawItem& item) { Items.push_back(item); }

    /// Whether the material of any item gathered has the keyword on.
    bool HasKeyword(Name keyword) const;

    /// Where in the world the quads lie whose material has the keyword on; none when a mesh has it too, whose bounds
    /// the queue does not keep. Their vertices are those that the callers have written by now.
    std::optional<Bounds> QuadBoundsWith(Name keyword) const;
    /// Where in the world all its quads lie, as their vertices stand now.
    Bounds QuadBounds() const;

    /// Returns the vertices of the quads, which hold until more are added.
    std::span<Mesh::Vertex> AddQuads(DrawItem item, int count);

    /// Sends what was gathered to GL, and returns the batches in the order in which to draw them.
    std::span<const Batch> Prepare();

    /// Draws with the program in use.
    void Draw(const Batch& batch, bool mirroredView) const;

    /// The rows of placements that the batches' instances read, once prepared.
    int InstanceCount() const { return static_cast<int>(Instances.size()); }

private:
    void SortItems();
    /// Widens the box to take in the quads of an item that has no mesh.
    void IncludeQuads(const DrawItem& item, Bounds& box) const;
    void JoinItems();
    /// Whether a copy must start a call of its own rather than be drawn in the place of the first of this one, beyond
    /// which the call already holds this many large copies.
    bool StandsBeyond(const DrawItem& first, const DrawItem& copy, int largeCopies) const;
    void AddQuadIndices(IndexRange quads);
    void Upload();

    Sorting Order;
    std::vector<DrawItem> Items;
    std::vector<const DrawItem*> Sorted;
    std::vector<Batch> Batches;
    std::vector<float> LargeDistances; ///< of the items that span much of the view, nearest first
    std::vector<Instance> Instances;
    std::vector<Mesh::Vertex> QuadVertices;
    std::vector<std::uint32_t> QuadIndices;
    GlObject InstanceBuffer{GlObject::Kind::Buffer};
    VertexArray Quads = MakeSurfaceArray();
};

} // namespace engine
