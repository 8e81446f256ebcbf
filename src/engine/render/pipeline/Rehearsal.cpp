#include "engine/render/pipeline/Rehearsal.h"

#include "engine/render/Camera.h"
#include "engine/render/Enabled.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/EffectAtlas.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int IndicesPerTriangle = 3;

/// Those of inactive objects too.
template <class T> std::vector<const T*> AllComponents() {
    std::vector<const T*> found;
    World::Current().Graph().ForEachObject([&](const SceneObject& object) {
        for (int index = 0; index < object.ComponentCount(); ++index) {
            const Component& component = object.ComponentAt(index);
            if (component.Class().IsA(ClassOf<T>()) && !component.IsDestroyed())
                found.push_back(static_cast<const T*>(&component));
        }
    });
    return found;
}

} // namespace

// The point lights are gathered before any renderer draws, because the items queued after that are
// tested against them.
void Rehearsal::CollectAll() {
    Opaque.Clear();
    Blended.Clear();
    Lights = AllComponents<Light>();
    std::erase_if(Lights, [](const Light* light) { return light->Type != LightType::Point; });
    for (const Renderer* renderer : AllComponents<Renderer>()) {
        Guarded(*renderer, "drawing", [&] {
            if (!renderer->WorldBounds().IsEmpty()) renderer->Draw(*this);
            else AddMaterialOf(*renderer);
        });
    }
    for (const Camera* camera : AllComponents<Camera>()) {
        if (camera->Replacement) AddReplacement(*camera->Replacement);
    }
    AddWhatSpawns();
}

// A camera that replaces every material, such as a glow's, may draw any surface with it: textured or not, near a
// point light or not.
void Rehearsal::AddReplacement(const Material& replacement) {
    for (Texture* picture : {static_cast<Texture*>(nullptr), &Service<EffectAtlas>().Sprites}) {
        // With a point light in the scene this queues four items, two pictures each near and not
        // near; without one, two.
        DrawItem item{.Geometry = &StandInTriangle(), .Range = {0, IndicesPerTriangle}, .Surface = &replacement,
                      .Picture = picture};
        QueueFor(replacement).Add(item);
        item.NearPointLight = item.NearFartherPointLight = !Lights.empty();
        if (item.NearPointLight) QueueFor(replacement).Add(item);
    }
}

const GpuMesh& Rehearsal::StandInTriangle() {
    if (StandIn.Indices.empty()) {
        StandIn.Vertices.resize(IndicesPerTriangle);
        StandIn.Indices = {0, 1, 2};
        StandIn.Commit();
    }
    return GpuMesh::Of(StandIn);
}

// A renderer that shows nothing yet, such as a cord whose mesh is built in play or particles before they are emitted,
// draws with its material later, anywhere: near a point light or not.
void Rehearsal::AddMaterialOf(const Renderer& renderer) {
    const Material* material = renderer.Material.Get();
    if (!material) return;
    // The renderer's own properties go along because a texture set there also decides whether the
    // shader is the textured variant.
    DrawItem item{.Geometry = &StandInTriangle(),
                  .Range = {0, IndicesPerTriangle},
                  .Surface = material,
                  .Properties = &renderer.FirstProperties()};
    QueueFor(*material).Add(item);
    item.NearPointLight = item.NearFartherPointLight = !Lights.empty();
    if (item.NearPointLight) QueueFor(*material).Add(item);
}

// Only meaningful after `CollectAll`, since before it there are no lights to count. With a limit
// of four nearest, a scene that asks for eight and holds five gives true, and one that holds four
// gives false.
bool Rehearsal::MayCountMorePointLights() const {
    constexpr std::size_t Nearest = Lighting::NearestPoints;
    return FirstEnabledOrDefault<Environment>().PointLights > static_cast<int>(Nearest) && Lights.size() > Nearest;
}

// Particles, shots, debris, shields and sprites are not in the scene yet, but are made of these, with a picture or
// without.
void Rehearsal::AddWhatSpawns() {
    // Static, because the queued items still point at these materials after this method returns.
    static const std::array plain{Material("Lit", BlendMode::Alpha), Material("Unlit", BlendMode::Opaque),
                                  Material("Unlit", BlendMode::Alpha), Material("Unlit", BlendMode::Additive)};
    Texture& picture = Service<EffectAtlas>().Sprites;
    for (const Material& material : plain) {
        QueueFor(material).AddQuads({.Surface = &material}, 1);
        QueueFor(material).AddQuads({.Surface = &material, .Picture = &picture}, 1);
    }

    EffectAtlas& atlas = Service<EffectAtlas>();
    for (const Material* material : {&atlas.Blended, &atlas.Additive})
        Blended.AddQuads({.Surface = material, .Picture = &atlas.Sprites}, 1);
}

Matrix4 Rehearsal::DrawnMatrix(const SceneObject& object) const { return object.LocalToWorld(); }

void Rehearsal::AddMesh(const Mesh& mesh, const Material* material, const PropertyBlock& properties,
                        const Matrix4& placement) {
    if (mesh.Indices.empty()) return;
    DrawItem item{.Geometry = &GpuMesh::Of(mesh),
                  .Range = {0, IndicesPerTriangle},
                  .Surface = material ? material : &PlainLit(),
                  .Properties = &properties};
    QueueFor(*item.Surface).Add(item);
    // The placement serves this test alone and is not put in the item. Both flags are set
    // together, so that `DrawEachState` can draw the near item with and without the additional
    // lights.
    item.NearPointLight = item.NearFartherPointLight = IsNearPointLight(mesh.LocalBounds().Transformed(placement));
    if (item.NearPointLight) QueueFor(*item.Surface).Add(item);
}

std::span<Mesh::Vertex> Rehearsal::AddQuads(int count, const Material* material, const PropertyBlock& properties,
                                            Vector3, Texture* texture) {
    // The full count is passed on, so that the caller gets room for all its vertices, though the
    // rehearsal draws at most one triangle of a batch.
    const DrawItem item{.Surface = material ? material : &PlainUnlit(), .Properties = &properties, .Picture = texture};
    return QueueFor(*item.Surface).AddQuads(item, count);
}

bool Rehearsal::IsNearPointLight(const Bounds& box) const {
    // Measured from the nearest point of the box, not its centre: a box ending at x = 2 is 3 from
    // a light at x = 5, so a range of 4 reaches it and a range of 3 does not.
    return std::ranges::any_of(Lights, [&](const Light* light) {
        return Distance(box.ClosestPoint(light->Position()), light->Position()) < light->Range;
    });
}

// The choice matters beyond order: `DrawEachState` writes depth for the opaque queue only.
DrawQueue& Rehearsal::QueueFor(const Material& material) const {
    return material.Blend == BlendMode::Opaque ? Opaque : Blended;
}

} // namespace engine
