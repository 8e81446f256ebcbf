#pragma once

#include "engine/geometry/Mesh.h"
#include "game/Engine.h"

namespace game {

struct CRSpline;

/// One ring of a tube, in the space of its renderer.
struct TubeVertex {
    Vector3 point;
    Quaternion rotation; ///< its z axis runs along the tube
    float radius = 0;
    Color color;

    TubeVertex(Vector3 pt, float r, Color c) : point(pt), radius(r), color(c) {}

    bool operator==(const TubeVertex&) const = default;
};

/// Keeps the mesh of its object's `MeshRenderer` in the shape of an open tube through `vertices`.
class TubeRenderer : public Component {
public:
    List<TubeVertex> vertices; ///< with fewer than two, the mesh keeps its last shape
    int crossSegments = 3;     ///< points in each ring
    float uvLength = 0;        ///< the texture coordinate reached along the tube

    /// A tube through the points, closed at both ends. Fewer than two change nothing.
    void SetPoints(const List<Vector3>& points, float radius, Color col);

    /// A white cord along a spline in the world, with two rings to each unit of `length`.
    void SetCord(const CRSpline& spline, float length, float radius, int sides);

    void LateFrameTick() override;
    static void Register(ClassTable<TubeRenderer>& table);

private:
    void BuildUnitRing();
    void BuildRings();
    void BuildWalls();

    List<Vector3> crossPoints; ///< the unit ring
    Asset<Mesh> mesh;

    // What the mesh shows, so that a tube at rest is not built and sent to the graphics card again.
    List<TubeVertex> lastVertices;
    int lastCrossSegments = 0;
    float lastUvLength = 0;
};

} // namespace game
