#include "engine/render/pipeline/Collector.h"

#include "engine/render/Enabled.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "engine/render/pipeline/MotionHistory.h"

namespace engine {
namespace {

/// A mesh that is fewer pixels across than this is left out.
constexpr float SmallestMesh = 2;

/// By how many pixels a simplified mesh may differ from the full one, in clear air.
constexpr float OutlineTolerance = 1.2f;

/// The fog fades what it covers toward the sky, and the outline with it: a mesh that it half hides may stray twice as
/// far. By at most this factor.
constexpr float MostFogLeeway = 4;

/// Opaque surfaces are drawn nearest first, so that what lies behind fails the depth test before it is shaded: each
/// by the middle of its box, since the nearest corner of a large one, such as a distant peak, says little of where
/// what it shows lies. A box whose ground the eye stands over or under, such as the land around a play area, a wide
/// floor or a room, would still come first and be shaded beneath everything on it: it goes by how far its sides stand
/// off across the ground. Of two such that stand off as far, as a ground laid over the rock beneath it, the nearer
/// goes first.
float OpaqueOrder(const Bounds& box, Vector3 eye, float nearest) {
    constexpr float NearerFirst = 0.01f;
    const float across = Min(Min(eye.x - box.Low.x, box.High.x - eye.x), Min(eye.z - box.Low.z, box.High.z - eye.z));
    return across >= 0 ? Max(nearest, across) + NearerFirst * nearest : Distance(box.Center(), eye);
}

const PropertyBlock* NullIfEmpty(const PropertyBlock& block) { return block.Entries().empty() ? nullptr : &block; }

/// Whether a camera that draws only the surfaces that hold a value passes this one over.
bool IsPassedOver(const Camera& camera, const Material* material, const PropertyBlock& properties) {
    const Name wanted = camera.DrawsOnlyWith;
    return !wanted.IsEmpty() && !properties.Find(wanted) && !(material && material->Find(wanted));
}

} // namespace

Collector::Collector(const View& view, const Lighting& lighting, Queues& queues)
    : Sight(view), Lights(lighting), Out(queues), Motion(Service<MotionHistory>()),
      Air(FirstEnabledOrDefault<Environment>()) {
    Eye = view.Eye;
}

void Collector::CollectAll() {
    Out.Opaque.Clear();
    Out.Blended.Clear();
    Out.Meshes = {};
    Out.Shadows.Begin(Sight, Lights);
    if (Sight.Source.DrawsOnlyListed) {
        for (const Ref<Renderer>& renderer : Sight.Source.Listed) {
            if (renderer && renderer->IsActiveAndEnabled()) AddRenderer(*renderer);
        }
        return;
    }
    for (const Renderer& renderer : AllEnabled<Renderer>()) {
        if (renderer.DrawnBy && renderer.DrawnBy->IsActiveAndEnabled()) continue;
        AddRenderer(renderer);
    }
}

void Collector::AddRenderer(const Renderer& renderer) {
    if (!Sight.Source.CullingMask.Contains(renderer.Object().GetLayer())) return;
    Guarded(renderer, "drawing", [&] { Collect(renderer); });
}

float Collector::ScreenShare(const Bounds& box) const {
    const Vector3 size = box.Size();
    const float seen = 2 * Sight.HalfSizeAt(Distance(box.Center(), Eye.Position)).y;
    return seen > 0 ? Max(size.x, Max(size.y, size.z)) / seen : Infinity;
}

void Collector::Collect(const Renderer& renderer) {
    const Bounds box = renderer.WorldBounds();
    if (box.IsEmpty() || SquaredLength(box.ClosestPoint(Eye.Position) - Eye.Position) > Square(renderer.DrawDistance))
        return;
    IsSeen = Sight.Volume.Touches(box);
    IsCaster = renderer.CastShadows && Out.Shadows.Feels(box);
    if (IsSeen || IsCaster) renderer.Draw(*this);
}

Matrix4 Collector::DrawnMatrix(const SceneObject& object) const {
    return Motion.AsDrawn(object, object.LocalToWorld());
}

const Material* Collector::Replaced(const Material& material) const {
    const Camera& camera = Sight.Source;
    if (!camera.Replacement) return &material;
    return camera.ReplacementTag.IsEmpty() || camera.ReplacementTag == material.Tag ? camera.Replacement.Get()
                                                                                    : nullptr;
}

DrawQueue& Collector::QueueFor(const Material& material) const {
    return material.Blend == BlendMode::Opaque ? Out.Opaque : Out.Blended;
}

void Collector::AddMesh(const Mesh& mesh, const Material* material, const PropertyBlock& properties,
                        const Matrix4& placement) {
    if (IsPassedOver(Sight.Source, material, properties)) return;
    const Material* surface = Replaced(material ? *material : PlainLit());
    const Bounds box = mesh.LocalBounds().Transformed(placement);
    if (!surface || box.IsEmpty() || mesh.Indices.empty()) return;
    const bool isOpaque = surface->Blend == BlendMode::Opaque;
    if (IsCaster && isOpaque) Out.Shadows.AddCaster(mesh, placement, box, surface->TwoSided);

    const float nearest = Distance(box.ClosestPoint(Eye.Position), Eye.Position), pixel = Sight.PixelSizeAt(nearest);
    const float nearestDepth = Dot(box.Center() - Eye.Position, Eye.Forward) - Dot(box.Extents(), Abs(Eye.Forward));
    const bool isWhole = Sight.Source.DrawsWholeMeshes;
    if (!IsSeen || (!isWhole && Length(box.Size()) < SmallestMesh * pixel)) return;
    const GpuMesh& geometry = GpuMesh::Of(mesh);
    const float clearness = Max(1 - Air.FogAt(nearest, Sight.Source.FarClip), 1 / MostFogLeeway);
    const float tolerance = isWhole ? 0 : OutlineTolerance * pixel / clearness;
    const IndexRange range = geometry.Select(GpuMesh::Purpose::Picture, placement, Sight.Volume, tolerance);
    if (range.Count == 0) return;
    Out.Meshes.Include(box);
    QueueFor(*surface).Add(
        {.Geometry = &geometry,
         .Range = range,
         .Surface = surface,
         .Properties = NullIfEmpty(properties),
         .Placement = placement,
         .Distance = isOpaque ? OpaqueOrder(box, Eye.Position, nearest) : Distance(box.Center(), Eye.Position),
         .Share = isOpaque ? ScreenShare(box) : 0,
         .Mirrored = Mirrors(placement),
         .NearPointLight = Lights.AnyPointLightReaches(box),
         .NearFartherPointLight = Lights.AnyPointLightReaches(box, Lighting::NearestPoints),
         .PastShadows = !Out.Shadows.ReachesPast(nearestDepth)});
}

std::span<Mesh::Vertex> Collector::AddQuads(int count, const Material* material, const PropertyBlock& properties,
                                            Vector3 center, Texture* texture) {
    const Material* surface = Replaced(material ? *material : PlainUnlit());
    if (!IsSeen || !surface || IsPassedOver(Sight.Source, material, properties)) {
        Out.Unseen.resize(4 * static_cast<std::size_t>(count));
        return Out.Unseen;
    }
    const DrawItem item{.Surface = surface,
                        .Properties = NullIfEmpty(properties),
                        .Picture = texture,
                        .Distance = Distance(center, Eye.Position)};
    return QueueFor(*surface).AddQuads(item, count);
}

} // namespace engine
