#include "engine/render/pipeline/DrawQueue.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// Copies of a mesh are drawn in one call, in the place of the nearest in the order. One that stands farther than
/// this many times as far, and this many units more, starts a call of its own, so that a distant copy, such as a far
/// peak, is not drawn before what stands in front of it; unless it spans less than this share of the view's height,
/// as a far rock does, which costs less to shade twice than a call.
constexpr float FarCopyRatio = 2, FarCopyMargin = 20, SmallCopyShare = 0.05f;

/// A copy that spans this share of the view's height or more is shaded twice wherever what is drawn after it stands
/// before it, which costs more than a call. So it does not join a nearer copy past any other surface as large that
/// stands between them, as in a street of two kinds of building, each of which partly hides the next.
constexpr float LargeCopyShare = 0.3f, LargeCopyRatio = 1.15f, LargeCopyMargin = 2;

bool IsLarge(const DrawItem& item) { return item.Share >= LargeCopyShare; }

/// Items that differ in any of these cannot share a call.
auto StateOf(const DrawItem& item) {
    return std::tuple(item.Geometry, item.Geometry ? item.Range : IndexRange{}, item.Surface, item.Picture,
                      item.Mirrored, item.NearPointLight, item.NearFartherPointLight, item.Properties != nullptr);
}

bool CanJoin(const DrawItem& a, const DrawItem& b) {
    return StateOf(a) == StateOf(b) &&
           (!a.Properties || std::ranges::equal(a.Properties->Entries(), b.Properties->Entries()));
}

} // namespace

const Material& PlainLit() {
    static const Material material;
    return material;
}

const Material& PlainUnlit() {
    static const Material material("Unlit", BlendMode::Alpha);
    return material;
}

void DrawQueue::Clear() {
    Items.clear();
    QuadVertices.clear();
}

bool DrawQueue::HasKeyword(Name keyword) const {
    return std::ranges::any_of(Items, [keyword](const DrawItem& item) { return item.Surface->Keywords().Contains(keyword); });
}

std::optional<Bounds> DrawQueue::QuadBoundsWith(Name keyword) const {
    Bounds box;
    for (const DrawItem& item : Items) {
        if (!item.Surface->Keywords().Contains(keyword)) continue;
        if (item.Geometry) return std::nullopt;
        IncludeQuads(item, box);
    }
    return box;
}

Bounds DrawQueue::QuadBounds() const {
    Bounds box;
    for (const DrawItem& item : Items) {
        if (!item.Geometry) IncludeQuads(item, box);
    }
    return box;
}

void DrawQueue::IncludeQuads(const DrawItem& item, Bounds& box) const {
    const auto corners = std::span(QuadVertices).subspan(4 * static_cast<std::size_t>(item.Range.First),
                                                         4 * static_cast<std::size_t>(item.Range.Count));
    for (const Mesh::Vertex& corner : corners) box.Include(item.Placement.TransformPoint(corner.Position));
}

std::span<Mesh::Vertex> DrawQueue::AddQuads(DrawItem item, int count) {
    const std::size_t first = QuadVertices.size();
    item.Range = {static_cast<int>(first / 4), count};
    Add(item);
    QuadVertices.resize(first + 4 * static_cast<std::size_t>(count));
    return std::span(QuadVertices).subspan(first);
}

std::span<const DrawQueue::Batch> DrawQueue::Prepare() {
    SortItems();
    JoinItems();
    if (Order == Sorting::NearestFirst) {
        std::ranges::sort(Batches, {}, [](const Batch& batch) {
            return std::tuple(batch.Item->Surface->Order, batch.Item->Distance, batch.Item);
        });
    }
    if (!Batches.empty()) Upload();
    return Batches;
}

// An item's address tells when it was added, and settles ties. Other addresses only bring equal items together.
void DrawQueue::SortItems() {
    Sorted.clear();
    for (const DrawItem& item : Items) Sorted.push_back(&item);
    if (Order == Sorting::FarthestFirst) {
        std::ranges::sort(Sorted, {},
                          [](const DrawItem* item) { return std::tuple(item->Surface->Order, -item->Distance, item); });
    } else {
        std::ranges::sort(Sorted, {},
                          [](const DrawItem* item) { return std::tuple(StateOf(*item), item->Distance, item); });
    }
}

bool DrawQueue::StandsBeyond(const DrawItem& first, const DrawItem& copy, int largeCopies) const {
    if (copy.Share >= SmallCopyShare && copy.Distance > FarCopyRatio * first.Distance + FarCopyMargin) return true;
    if (!IsLarge(copy) || copy.Distance <= LargeCopyRatio * first.Distance + LargeCopyMargin) return false;
    const auto between = std::ranges::upper_bound(LargeDistances, first.Distance);
    return std::ranges::lower_bound(LargeDistances, copy.Distance) - between > largeCopies;
}

void DrawQueue::JoinItems() {
    Batches.clear();
    Instances.clear();
    QuadIndices.clear();
    LargeDistances.clear();
    for (const DrawItem* item : Sorted) {
        if (IsLarge(*item)) LargeDistances.push_back(item->Distance);
    }
    std::ranges::sort(LargeDistances);
    int largeCopies = 0; ///< of the last call, beyond its first
    for (const DrawItem* item : Sorted) {
        if (Batches.empty() || !CanJoin(*Batches.back().Item, *item) ||
            (Order == Sorting::NearestFirst && StandsBeyond(*Batches.back().Item, *item, largeCopies))) {
            largeCopies = 0;
            const IndexRange range = item->Geometry ? item->Range : IndexRange{static_cast<int>(QuadIndices.size()), 0};
            Batches.push_back({item, range, static_cast<int>(Instances.size()), 0});
        }
        Batch& batch = Batches.back();
        if (batch.Item != item && IsLarge(*item)) ++largeCopies;
        batch.PastShadows = (batch.Instances == 0 || batch.PastShadows) && item->PastShadows;
        if (item->Geometry || batch.Instances == 0) {
            const Matrix4& m = item->Placement;
            Instances.push_back({m.Column(0), m.Column(1), m.Column(2), m.Column(3)});
            ++batch.Instances;
        }
        if (!item->Geometry) {
            AddQuadIndices(item->Range);
            batch.Range.Count = static_cast<int>(QuadIndices.size()) - batch.Range.First;
        }
    }
}

void DrawQueue::AddQuadIndices(IndexRange quads) {
    for (int quad = quads.First; quad < quads.First + quads.Count; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) QuadIndices.push_back(4 * quad + corner);
    }
}

void DrawQueue::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(Instances))), Instances.data(), GL_STREAM_DRAW);
    if (QuadIndices.empty()) return;
    Quads.SetVertices(std::as_bytes(std::span(QuadVertices)));
    Quads.SetIndices(QuadIndices);
}

void DrawQueue::Draw(const Batch& batch, bool mirroredView) const {
    const DrawItem& item = *batch.Item;
    if (item.Geometry && !item.Surface->TwoSided) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
    glFrontFace(item.Mirrored != mirroredView ? GL_CCW : GL_CW);

    const VertexArray& triangles = item.Geometry ? item.Geometry->Triangles() : Quads;
    triangles.Draw(batch.Range.First, batch.Range.Count, {InstanceBuffer, batch.FirstInstance, batch.Instances});
}

} // namespace engine
