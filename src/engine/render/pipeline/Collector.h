#pragma once

#include "engine/render/pipeline/ShadowMap.h"

namespace engine {

class Environment;
class MotionHistory;
class Renderer;

/// Sorts the geometry of the renderers that one view sees, or whose shadows it sees, into queues.
class Collector final : public DrawList {
public:
    struct Queues {
        DrawQueue Opaque{DrawQueue::Sorting::NearestFirst};
        DrawQueue Blended{DrawQueue::Sorting::FarthestFirst};
        ShadowMap Shadows;
        std::vector<Mesh::Vertex> Unseen; ///< takes the quads that are not drawn
        Bounds Meshes;                    ///< where in the world the meshes queued for the picture lie
    };

    Collector(const View& view, const Lighting& lighting, Queues& queues);

    void CollectAll();

    Matrix4 DrawnMatrix(const SceneObject& object) const override;
    void AddMesh(const Mesh& mesh, const Material* material, const PropertyBlock& properties,
                 const Matrix4& placement) override;
    std::span<Mesh::Vertex> AddQuads(int count, const Material* material, const PropertyBlock& properties,
                                     Vector3 center, Texture* texture) override;
    float ScreenShare(const Bounds& box) const override;
    void AddRenderer(const Renderer& renderer) override;

private:
    void Collect(const Renderer& renderer);

    /// What the camera draws in place of a material; null for nothing.
    const Material* Replaced(const Material& material) const;
    DrawQueue& QueueFor(const Material& material) const;

    const View& Sight;
    const Lighting& Lights;
    Queues& Out;
    const MotionHistory& Motion;
    const Environment& Air;

    // Of the renderer that is being asked.
    bool IsSeen = false;
    bool IsCaster = false;
};

} // namespace engine
