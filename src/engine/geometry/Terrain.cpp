#include "engine/data/Codec.h"
#include "engine/geometry/Shapes.h"

#include <algorithm>

namespace engine::shapes {
namespace {

constexpr int MostCells = 512;

void AddNoise(Mesh& mesh, const Data& noise) {
    noise.AllowOnly({"height", "size", "seed"});
    const float height = noise.Require("height").Float();
    const float size = Max(DecodedOr(noise, "size", 20.0f), 0.01f);
    const float offset = DecodedOr(noise, "seed", 0.0f) * 17.3f;
    for (Mesh::Vertex& vertex : mesh.Vertices) {
        const Vector2 at = vertex.Uv / size + Vector2{offset, offset};
        const float coarse = PerlinNoise(at.x, at.y) - 0.5f, fine = PerlinNoise(at.y * 2.3f, at.x * 2.3f) - 0.5f;
        vertex.Position.y += (coarse + fine * 0.4f) * 2 * height;
    }
}

void AddHill(Mesh& mesh, const Data& hill) {
    const auto [x, z, radius, height] = Decoded<Vector4>(hill);
    for (Mesh::Vertex& vertex : mesh.Vertices) {
        vertex.Position.y += SmoothStep(height, 0, InverseLerp(0, radius, Distance(vertex.Uv, {x, z})));
    }
}

/// Levels the ground to a track, so that a road neither floats above it nor is buried.
void FollowTrack(Mesh& mesh, const Data& follow) {
    follow.AllowOnly({"track", "width", "blend", "drop"});
    const auto track = Decoded<Asset<Track>>(follow.Require("track"));
    if (!track) follow.Fail("a track is needed");
    const float reach = DecodedOr(follow, "width", 20.0f) / 2;
    const float blend = Max(DecodedOr(follow, "blend", 20.0f), 0.01f);
    const float drop = DecodedOr(follow, "drop", 1.0f);

    const int steps = Clamp(CeilToInt(track->Length() / 3), 1, 2000);
    std::vector<Vector3> line;
    for (int step = 0; step <= steps; ++step) line.push_back(track->At(track->Length() * step / steps).Position);

    for (Mesh::Vertex& vertex : mesh.Vertices) {
        const auto apart = [&](Vector3 point) { return SquaredLength(Vector2{point.x, point.z} - vertex.Uv); };
        const Vector3 nearest = std::ranges::min(line, {}, apart);
        vertex.Position.y = SmoothStep(nearest.y - drop, vertex.Position.y, (Sqrt(apart(nearest)) - reach) / blend);
    }
}

} // namespace

Mesh Terrain(const Data& data) {
    const auto size = Decoded<Vector2>(data.Require("size"));
    const Vector2 center = DecodedOr(data, "center", Vector2{});
    const float cell = DecodedOr(data, "cell", Max(size.x, size.y) / 32);
    const int columns = Max(1, RoundToInt(size.x / cell)), rows = Max(1, RoundToInt(size.y / cell));
    if (columns > MostCells || rows > MostCells) data.Fail("too many cells");

    Mesh mesh;
    const float level = DecodedOr(data, "level", 0.0f);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 at =
                center + Scale({InverseLerp(0, columns, column) - 0.5f, InverseLerp(0, rows, row) - 0.5f}, size);
            mesh.Vertices.push_back({{at.x, level, at.y}, Vector3::Up, at});
        }
    }
    JoinRows(mesh, 0, columns + 1);

    if (const Data* noise = data.Find("noise")) AddNoise(mesh, *noise);
    if (const Data* hills = data.Find("hills")) {
        for (const Data& hill : hills->Items()) AddHill(mesh, hill);
    }
    if (const Data* tracks = data.Find("follow")) {
        for (const Data& follow : tracks->Items()) FollowTrack(mesh, follow);
    }
    mesh.RecalculateNormals();
    return mesh;
}

} // namespace engine::shapes
