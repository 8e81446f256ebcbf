/*
 * Turns a list of rings into a tube mesh and rebuilds it only after a change. SetPoints and
 * SetCord just fill `vertices`, which is public and may also be edited directly. LateFrameTick
 * compares the rings and settings with those last built and, on a difference, runs BuildUnitRing
 * if the side count changed, then BuildRings and BuildWalls. That order matters, since each step
 * reads what the one before it left behind.
 */
#include "game/objects/swings/TubeRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/CountField.h"
#include "game/core/curves/CRSpline.h"

namespace game {
namespace {

constexpr float CapLength = 0.01f; ///< times the length of the span beside it

} // namespace

ENGINE_REGISTER(TubeRenderer);

void TubeRenderer::Register(ClassTable<TubeRenderer>& table) {
    CountField(table, "crossSegments", &TubeRenderer::crossSegments, 64);
    table.Field("uvLength", &TubeRenderer::uvLength);
    table.ReadOnly("VertexCount", [](const TubeRenderer& tube) { return tube.vertices.Count(); });
    table.ReadOnly("lastCrossSegments", &TubeRenderer::lastCrossSegments);
}

void TubeRenderer::SetPoints(const List<Vector3>& points, float radius, Color col) {
    if (points.Count() < 2) return;
    // A cap is a ring of radius 0, so its points all fall on one spot just past the end. For an
    // end at 10 whose neighbour is at 8, the tip lies at 10.02.
    const auto addCap = [&](Vector3 end, Vector3 neighbour) {
        vertices.emplace_back(end + (end - neighbour) * CapLength, 0.0f, col);
    };
    vertices.clear();
    addCap(points.front(), points[1]);
    for (const Vector3 point : points) vertices.emplace_back(point, radius, col);
    addCap(points.back(), points[points.Count() - 2]);
}

void TubeRenderer::SetCord(const CRSpline& spline, float length, float radius, int sides) {
    crossSegments = sides;
    uvLength = length * 2;
    vertices.clear();
    constexpr int LongestCord = 1000; // units; a longer one gets no more rings
    // A length of 3.7 gives 6 spans and 7 rings. One of 0.4 is raised to 1 and gives 2 spans, so
    // the division for `t` never meets a zero.
    const int spans = 2 * Clamp(TruncateToInt(length), 1, LongestCord);
    for (int ring = 0; ring <= spans; ++ring) {
        const float t = static_cast<float>(ring) / static_cast<float>(spans);
        vertices.emplace_back(Object().InverseTransformPoint(spline.GetPosition(t)), radius, Color::White);
        vertices.back().rotation = LookRotation(Object().InverseTransformDirection(spline.GetTangent(t)));
    }
}

void TubeRenderer::LateFrameTick() {
    if (vertices.Count() < 2 || crossSegments < 1) return;
    if (vertices == lastVertices && crossSegments == lastCrossSegments && uvLength == lastUvLength) return;
    if (!mesh) GetComponent<MeshRenderer>()->Mesh = mesh = std::make_shared<Mesh>();
    // The unit ring must have `crossSegments` points before BuildRings indexes it. BuildUnitRing
    // also records the new count, so only the other two values are stored at the end.
    if (crossSegments != lastCrossSegments) BuildUnitRing();
    BuildRings();
    BuildWalls();
    mesh->RecalculateNormals();
    mesh->Commit();
    lastVertices = vertices;
    lastUvLength = uvLength;
}

void TubeRenderer::BuildUnitRing() {
    crossPoints.clear();
    for (int side = 0; side < crossSegments; ++side) {
        const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(crossSegments);
        crossPoints.emplace_back(Cos(angle), Sin(angle), 0.0f);
    }
    lastCrossSegments = crossSegments;
}

void TubeRenderer::BuildRings() {
    mesh->Vertices.clear();
    for (int index = 0; index < vertices.Count(); ++index) {
        const TubeVertex& ring = vertices[index];
        // Four rings with a `uvLength` of 8 get 0, 2, 4 and 6.
        const float along = uvLength * static_cast<float>(index) / static_cast<float>(vertices.Count());
        for (int side = 0; side < crossSegments; ++side) {
            const Vector3 position = ring.point - ring.rotation * crossPoints[side] * ring.radius;
            const float around = static_cast<float>(side) / static_cast<float>(crossSegments);
            mesh->Vertices.push_back({position, {}, {around, along}, ring.color});
        }
    }
}

/// Two triangles for each point join its ring to the one before. Those of the first ring are empty.
void TubeRenderer::BuildWalls() {
    const auto sides = static_cast<std::uint32_t>(crossSegments);
    mesh->Indices.assign(sides * 6, 0);
    for (std::uint32_t far = sides; far < mesh->Vertices.size(); far += sides) {
        const std::uint32_t near = far - sides;
        for (std::uint32_t side = 0; side < sides; ++side) {
            // The last side wraps round to the first point. With 3 sides, side 2 of the first wall
            // joins points 2 and 0 to points 5 and 3.
            const std::uint32_t next = (side + 1) % sides;
            mesh->Indices.insert(mesh->Indices.end(),
                                 {near + side, near + next, far + side, far + side, near + next, far + next});
        }
    }
}

} // namespace game
