/*
 * Builds ground as a grid and changes it in stages. Noise and hills add to the heights, tracks
 * then level whatever is there, and normals follow once the heights are settled, because cliffs
 * and cover are judged by slope. Each vertex's Uv holds its place in x and z, which the height
 * stages use as their coordinate. FollowTrack also returns the clearings that Cover keeps free of
 * plants.
 */
#include "engine/data/Codec.h"
#include "engine/geometry/Shapes.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace engine::shapes {
namespace {

// Allows up to 513 by 513, or 263,169, grid vertices.
constexpr int MostCells = 512;

/// Ground whose normal rises less than this is a cliff: about 44 degrees.
constexpr float CliffNormalY = 0.72f;

/// The points of a track that the ground follows, and how far to each side it is level.
struct Clearing {
    std::vector<Vector3> Line;
    float Reach = 0;

    // Compares distance in the plane alone, but returns the point with its height. Line must not
    // be empty; FollowTrack adds at least two points. Each call walks the whole line.
    Vector3 Nearest(Vector2 place) const {
        return std::ranges::min(Line, {}, [&](Vector3 point) {
            return SquaredLength(Vector2{point.x, point.z} - place);
        });
    }

    /// Negative inside.
    float Outside(Vector2 place, Vector3 nearest) const { return Distance({nearest.x, nearest.z}, place) - Reach; }
};

void AddNoise(Mesh& mesh, const Data& noise) {
    noise.AllowOnly({"height", "size", "seed"});
    const float height = noise.Require("height").Float();
    const float size = Max(DecodedOr(noise, "size", 20.0f), 0.01f);
    // The seed shifts the ground to another part of the same noise, so equal seeds give equal
    // ground.
    const float offset = DecodedOr(noise, "seed", 0.0f) * 17.3f;
    for (Mesh::Vertex& vertex : mesh.Vertices) {
        const Vector2 at = vertex.Uv / size + Vector2{offset, offset};
        // Taking 0.5 off centres the noise on zero, so it both raises and lowers. The second layer
        // is 2.3 times finer and counts 0.4 as much. A coarse noise of 0.75 with a fine one of 0.5
        // raises the ground by half of `height`.
        const float coarse = PerlinNoise(at.x, at.y) - 0.5f, fine = PerlinNoise(at.y * 2.3f, at.x * 2.3f) - 0.5f;
        vertex.Position.y += (coarse + fine * 0.4f) * 2 * height;
    }
}

void AddHill(Mesh& mesh, const Data& hill) {
    // The four numbers of a hill are read in this order.
    const auto [x, z, radius, height] = Decoded<Vector4>(hill);
    for (Mesh::Vertex& vertex : mesh.Vertices) {
        // The full height is added at the centre, falling smoothly to nothing at the radius. Hills
        // that overlap add up.
        vertex.Position.y += SmoothStep(height, 0, InverseLerp(0, radius, Distance(vertex.Uv, {x, z})));
    }
}

/// Levels the ground to a track, so that a road neither floats above it nor is buried.
Clearing FollowTrack(Mesh& mesh, const Data& follow) {
    follow.AllowOnly({"track", "width", "blend", "drop"});
    const auto track = Decoded<Asset<Track>>(follow.Require("track"));
    if (!track) follow.Fail("a track is needed");
    // A blend of 0 would divide by zero below.
    const float blend = Max(DecodedOr(follow, "blend", 20.0f), 0.01f);
    const float drop = DecodedOr(follow, "drop", 1.0f);

    // A point about each 3 units, so a track of 300 gives 101. Past 6000 units the cap holds and
    // the points lie further apart.
    const int steps = Clamp(CeilToInt(track->Length() / 3), 1, 2000);
    Clearing clearing{{}, DecodedOr(follow, "width", 20.0f) / 2};
    for (int step = 0; step <= steps; ++step)
        clearing.Line.push_back(track->At(track->Length() * step / steps).Position);

    for (Mesh::Vertex& vertex : mesh.Vertices) {
        const Vector3 nearest = clearing.Nearest(vertex.Uv);
        // The last argument is 0 at the clearing's edge and 1 a blend further out. With a width
        // and a blend of 20, the ground leaves the track's level 10 units from it and has its own
        // height back at 30. A later track levels what an earlier one left.
        vertex.Position.y =
            SmoothStep(nearest.y - drop, vertex.Position.y, clearing.Outside(vertex.Uv, nearest) / blend);
    }
    return clearing;
}

void PaintCliffs(Mesh& mesh, Color tint) {
    // Comes before the loop, which tests the normals that this leaves.
    mesh.Facet();
    for (Mesh::Vertex& vertex : mesh.Vertices) {
        if (vertex.Normal.y < CliffNormalY) vertex.Tint = tint;
    }
}

/// Copies of a mesh that stand in groves on the ground, and keep off its cliffs and clearings.
Mesh Cover(const Mesh& ground, const Data& cover, std::span<const Clearing> clearings) {
    constexpr float GroveSize = 70, SizeSpread = 0.35f;
    cover.AllowOnly({"mesh", "share"});
    const auto plant = Decoded<Asset<Mesh>>(cover.Require("mesh"));
    if (!plant) cover.Fail("a mesh is needed");
    const float share = DecodedOr(cover, "share", 0.25f);

    Mesh plants;
    RandomGenerator random;
    // One try for each triangle, so the number of plants depends on the size of the cells as well
    // as on the share.
    for (std::size_t first = 0; first < ground.Indices.size(); first += 3) {
        const auto corner = [&](int index) { return ground.Vertices[ground.Indices[first + index]].Position; };
        const Vector3 edge = Lerp(corner(0), corner(1), random.Value());
        // The square root spreads the points evenly over the triangle; without it they would crowd
        // at corner 2.
        const Vector3 root = Lerp(corner(2), edge, Sqrt(random.Value()));
        const Vector2 place{root.x, root.z};
        // Noise of 0.4 or less gives bare ground. At 0.5 the grove is 0.5, and the chance below
        // equals `share`.
        const float grove = InverseLerp(0.4f, 0.6f, PerlinNoise(place.x / GroveSize, place.y / GroveSize));
        if (random.Value() >= share * 2 * grove) continue;
        // Uses the triangle's own slope rather than its vertices' normals. The corners' order
        // gives an upward normal because AddTriangle wound them that way.
        if (Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0))).y < CliffNormalY) continue;
        const auto isInside = [&](const Clearing& clearing) {
            return clearing.Outside(place, clearing.Nearest(place)) < 0;
        };
        if (std::ranges::any_of(clearings, isInside)) continue;

        // Checked before each plant is added, and counts the plants without the ground.
        ExpectFewVertices(cover, plants.Vertices.size() + plant->Vertices.size());
        const Quaternion turn = Euler(0, random.Range(0.0f, 360.0f), 0);
        // Sizes range from 0.65 to 1.35 of the original.
        plants.Append(*plant, Matrix4::Compose(root, turn, Vector3::One * (1 + random.Range(-SizeSpread, SizeSpread))));
    }
    return plants;
}

} // namespace

Mesh Terrain(const Data& data) {
    const auto size = Decoded<Vector2>(data.Require("size"));
    const Vector2 center = DecodedOr(data, "center", Vector2{});
    const float cell = DecodedOr(data, "cell", Max(size.x, size.y) / 32);
    // Cells are rounded to a whole number and then stretched to fill the size: a side of 100 with
    // cells of 30 gets 3 of about 33.3.
    const int columns = Max(1, RoundToInt(size.x / cell)), rows = Max(1, RoundToInt(size.y / cell));
    if (columns > MostCells || rows > MostCells) data.Fail("too many cells");

    Mesh mesh;
    const float level = DecodedOr(data, "level", 0.0f);
    const Vector2 slope = DecodedOr(data, "slope", Vector2{});
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 at =
                center + Scale({InverseLerp(0, columns, column) - 0.5f, InverseLerp(0, rows, row) - 0.5f}, size);
            // The slope is a rise per unit of x and z. The upward normal makes JoinRows wind the
            // triangles to face up; RecalculateNormals comes later.
            mesh.Vertices.push_back({{at.x, level + Dot(slope, at), at.y}, Vector3::Up, at});
        }
    }
    JoinRows(mesh, 0, columns + 1);

    if (const Data* noise = data.Find("noise")) AddNoise(mesh, *noise);
    if (const Data* hills = data.Find("hills")) {
        for (const Data& hill : hills->Items()) AddHill(mesh, hill);
    }
    std::vector<Clearing> clearings;
    if (const Data* tracks = data.Find("follow")) {
        for (const Data& follow : tracks->Items()) clearings.push_back(FollowTrack(mesh, follow));
    }
    mesh.RecalculateNormals();
    if (const Data* steep = data.Find("steep")) PaintCliffs(mesh, Decoded<Color>(*steep));
    // Added last, so that the plants are neither levelled nor painted as cliffs.
    if (const Data* cover = data.Find("cover")) mesh.Append(Cover(mesh, *cover, clearings));
    return mesh;
}

} // namespace engine::shapes
