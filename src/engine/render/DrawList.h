#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer;
class SceneObject;

/// Where a view is seen from, in world space.
struct Viewpoint {
    Vector3 Position;
    Vector3 Right = Vector3::Right;
    Vector3 Up = Vector3::Up;
    Vector3 Forward = Vector3::Forward;
};

/// What renderers add their geometry to, for one view.
class DrawList {
public:
    virtual ~DrawList() = default;

    Viewpoint Eye;

    /// The object's `LocalToWorld`, as it is drawn between two physics steps.
    virtual Matrix4 DrawnMatrix(const SceneObject& object) const = 0;

    /// A null material is the plain lit one.
    virtual void AddMesh(const Mesh& mesh, const Material* material, const PropertyBlock& properties,
                         const Matrix4& placement) = 0;

    /// Room for `count` two-sided quads in world space, to be filled in at once: four vertices each, in order around
    /// the edge, of which the unlit shader reads `Position`, `Uv` and `Tint`. They are sorted as one by `center`, and
    /// share a draw call with neighbours of the same material. A null material is plain, unlit and alpha-blended.
    virtual std::span<Mesh::Vertex> AddQuads(int count, const Material* material, const PropertyBlock& properties,
                                             Vector3 center, Texture* texture = nullptr) = 0;

    /// The share of the view's height that a box covers along its longest side, seen at its centre.
    virtual float ScreenShare(const Bounds& /*box*/) const { return Infinity; }

    /// Has another renderer add what this view sees of it, as though it were collected by itself.
    virtual void AddRenderer(const Renderer& renderer);
};

} // namespace engine
