#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/pipeline/DrawQueue.h"

namespace engine {

class Light;

/// Uploads every mesh of a scene, asleep or awake, and queues one triangle of each surface that play is likely to
/// show. Drawing those out of sight compiles their shaders, each of which would otherwise stall a frame of play.
class Rehearsal final : public DrawList {
public:
    Rehearsal(DrawQueue& opaque, DrawQueue& blended) : Opaque(opaque), Blended(blended) {}

    void CollectAll();
    /// Whether a view may count more than four point lights: the scene asks for more, and has more.
    bool MayCountMorePointLights() const;

    Matrix4 DrawnMatrix(const SceneObject& object) const override;
    void AddMesh(const Mesh& mesh, const Material* material, const PropertyBlock& properties,
                 const Matrix4& placement) override;
    std::span<Mesh::Vertex> AddQuads(int count, const Material* material, const PropertyBlock& properties,
                                     Vector3 center, Texture* texture) override;

private:
    void AddMaterialOf(const Renderer& renderer);
    void AddReplacement(const Material& replacement);
    const GpuMesh& StandInTriangle();
    void AddWhatSpawns();
    bool IsNearPointLight(const Bounds& box) const;
    DrawQueue& QueueFor(const Material& material) const;

    DrawQueue &Opaque, &Blended;
    std::vector<const Light*> Lights;
    Mesh StandIn; ///< a triangle for a renderer that has nothing to draw yet
};

} // namespace engine
