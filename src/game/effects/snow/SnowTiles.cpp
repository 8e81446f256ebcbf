/*
 * Turns one regular vertex grid into overlapping snow tiles, each with its own mesh, collider and
 * coordinates. The grid comes either from a mesh in the scene, which SnowMeshDivide reorders into
 * rows, or from SnowMeshGenerator, which lays a flat grid and raises it by a height map. Both then
 * take the same path: Cut quarters the grid, and MakeTiles widens each piece, triangulates it and
 * builds its object. The row order of SnowGrid must hold throughout, because triangles come from
 * indices alone.
 */
#include "game/effects/snow/SnowTiles.h"

#include "engine/geometry/Simplify.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/World.h"

namespace game {
namespace {

const Name TileTag = "Tile";

/// The share of the view's height that the field must cover for each level of detail to be drawn.
constexpr std::array LODHeights{1.0f, 0.5f, 0.33333334f, 0.25f};

/// The mesh with only the triangles that lie within a box of the ground plan, and all its vertices. A tile draws the
/// cells of its own piece alone: those that it shares with its neighbours would be shaded twice.
Mesh CellsWithin(const Mesh& mesh, const Bounds& box, float slack) {
    // Height is left out of the test, so raised vertices count by x and z alone. The slack keeps a
    // border vertex that rounding puts a hair outside.
    const auto inside = [&](std::uint32_t index) {
        const Vector3 at = mesh.Vertices[index].Position;
        return at.x >= box.Low.x - slack && at.x <= box.High.x + slack && at.z >= box.Low.z - slack &&
               at.z <= box.High.z + slack;
    };
    Mesh within;
    // All vertices stay, used or not, so an index means the same vertex here as in the collider's
    // mesh and in SnowTile's TextureCoordinates.
    within.Vertices = mesh.Vertices;
    for (std::size_t first = 0; first + 2 < mesh.Indices.size(); first += 3) {
        if (!inside(mesh.Indices[first]) || !inside(mesh.Indices[first + 1]) || !inside(mesh.Indices[first + 2])) continue;
        within.Indices.insert(within.Indices.end(), mesh.Indices.begin() + static_cast<std::ptrdiff_t>(first),
                              mesh.Indices.begin() + static_cast<std::ptrdiff_t>(first + 3));
    }
    // A piece that is a single line of vertices holds no whole cell, so its tile draws the widened
    // mesh instead of nothing.
    if (within.Indices.empty()) within.Indices = mesh.Indices;
    within.Commit();
    return within;
}

} // namespace

ENGINE_REGISTER(SnowTile);
ENGINE_REGISTER(SnowMeshDivide);
ENGINE_REGISTER(SnowMeshGenerator);

// Skipping vertices without reordering them keeps the rows intact: a box cut out of a rectangular
// grid is again rectangular and in row order, which InitializeTrianglesAndUVs depends on.
SnowGrid SnowGrid::Within(float minX, float maxX, float minZ, float maxZ) const {
    SnowGrid block;
    for (std::size_t index = 0; index < Vertices.size(); ++index) {
        const Vector3 at = Vertices[index];
        if (at.x < minX || at.x > maxX || at.z < minZ || at.z > maxZ) continue;
        block.Vertices.push_back(at);
        block.Uv.push_back(Uv[index]);
    }
    return block;
}

Bounds SnowGrid::Box() const {
    Bounds box;
    for (const Vector3 at : Vertices) box.Include(at);
    return box;
}

std::array<SnowGrid, 4> SnowGrid::Divide(const SnowGrid& piece) const {
    const Bounds box = piece.Box();
    // For bounds from 0 to 25 on both axes the centre is 12.5. A row of vertices lying exactly
    // there falls into the quarters on both sides, because Within includes its ends.
    const Vector3 c = box.Center(), e = box.Extents();
    return {Within(c.x, c.x + e.x, c.z, c.z + e.z), Within(c.x - e.x, c.x, c.z, c.z + e.z),
            Within(c.x - e.x, c.x, c.z - e.z, c.z), Within(c.x, c.x + e.x, c.z - e.z, c.z)};
}

List<SnowGrid> SnowGrid::Cut(int divisions) const {
    // Starts from the whole grid as one piece, so a count of 0 or less returns just that; 2
    // divisions go from 1 to 4 to 16 pieces.
    List<SnowGrid> pieces{*this};
    for (; divisions > 0; --divisions) {
        List<SnowGrid> quarters;
        for (const SnowGrid& piece : pieces) {
            for (SnowGrid& quarter : Divide(piece)) quarters.push_back(std::move(quarter));
        }
        pieces = std::move(quarters);
    }
    return pieces;
}

// Needs a full rectangle in row order. The width is the number of vertices with exactly the first
// one's z, and the height follows by division: 12 vertices of which 4 match give 4 by 3.
std::optional<std::pair<Mesh, List<Vector4>>> InitializeTrianglesAndUVs(const SnowGrid& block) {
    const int count = static_cast<int>(block.Vertices.size());
    const int width = count == 0 ? 0
                                 : static_cast<int>(std::ranges::count_if(block.Vertices, [&](Vector3 at) {
                                       return at.z == block.Vertices[0].z;
                                   }));
    // An empty block becomes 0 by 0 instead of dividing by zero. Turning away anything under 2
    // either way also keeps the divisors width - 1 and height - 1 further down from being 0.
    const int height = width == 0 ? 0 : count / width;
    if (width < 2 || height < 2) {
        LogWarning("A snow tile of {} by {} vertices has no cells", width, height);
        return std::nullopt;
    }
    Mesh mesh;
    for (int k = 0; k + 1 < height; ++k) {
        for (int l = 0; l + 1 < width; ++l) {
            // Both triangles of a cell wind the same way, so the cross products of their edges
            // point up. With a width of 3 the first cell gives 0, 4, 1 and 0, 3, 4.
            const auto i = static_cast<std::uint32_t>(k * width + l), w = static_cast<std::uint32_t>(width);
            mesh.Indices.insert(mesh.Indices.end(), {i, i + w + 1, i + 1, i, i + w, i + w + 1});
        }
    }
    List<Vector4> coordinates;
    for (int index = 0; index < height * width; ++index) {
        const int k = index / width, l = index % width;
        const Vector2 st{static_cast<float>(l) / static_cast<float>(width - 1),
                         1 - static_cast<float>(k) / static_cast<float>(height - 1)};
        coordinates.push_back({block.Uv[index].x, block.Uv[index].y, st.x, st.y});
        mesh.Vertices.push_back({block.Vertices[index], Vector3::Up, st, Color::White});
    }
    mesh.RecalculateNormals();
    mesh.Commit();
    return std::pair{std::move(mesh), std::move(coordinates)};
}

Ref<SceneObject> MakeTiles(const SnowGrid& grid, const List<SnowGrid>& pieces, const TileMaking& making) {
    const Ref<SceneObject> root = CreateObject("Snow Tiles");
    root->SetPosition(making.RootPosition);
    for (const SnowGrid& piece : pieces) {
        const Bounds box = piece.Box();
        // Both callers pass a margin of 1.5 vertex spacings: that takes in the neighbour's row at
        // 1 spacing but not the one at 2, with half a spacing to spare for rounding. At the
        // field's outer edge there is nothing to add.
        const SnowGrid widened = grid.Within(box.Low.x - making.Margin.x, box.High.x + making.Margin.x,
                                             box.Low.z - making.Margin.y, box.High.z + making.Margin.y);
        auto made = InitializeTrianglesAndUVs(widened);
        if (!made) continue;
        const Ref<SceneObject> tile = CreateObject(TileTag, root);
        tile->SetTag(TileTag);
        tile->SetPosition(making.Position);
        tile->SetRotation(making.Rotation);
        const auto mesh = std::make_shared<Mesh>(std::move(made->first));
        tile->AddComponent<SnowTile>()->TextureCoordinates = std::move(made->second);
        const auto renderer = tile->AddComponent<MeshRenderer>();
        // Only the drawn mesh is cut back; the collider keeps the widened one. Normals were worked
        // out with the neighbour's cells present, so they already follow the slope across the
        // seam, and cutting earlier would lose that. With a spacing of 0.5 the margin is 0.75 and
        // the slack 0.0075, far less than a cell.
        renderer->Mesh = std::make_shared<Mesh>(CellsWithin(*mesh, box, 0.01f * Min(making.Margin.x, making.Margin.y)));
        renderer->Material = making.TileMaterial;
        renderer->CastShadows = false;
        const auto collider = tile->AddComponent<MeshCollider>();
        collider->Friction = making.Friction;
        collider->SetConvex(making.ConvexColliders);
        collider->SetMesh(mesh);
    }
    return root;
}

void SnowMeshDivide::Register(ClassTable<SnowMeshDivide>& table) {
    table.Field("divisions", &SnowMeshDivide::divisions);
    table.Field("convexMeshColliders", &SnowMeshDivide::convexMeshColliders);
    table.Field("physicMat", &SnowMeshDivide::physicMat);
}

std::optional<SnowGrid> SnowMeshDivide::OrganizeMesh(const Mesh& mesh, Vector3 scale) {
    const int count = static_cast<int>(mesh.Vertices.size());
    const int n = static_cast<int>(std::sqrt(static_cast<double>(count)));
    std::vector<float> rows;
    for (const Mesh::Vertex& vertex : mesh.Vertices) rows.push_back(vertex.Position.z);
    // Sorting brings equal values together, as unique drops only adjacent repeats. Equality is
    // exact, so z values that differ by rounding count as separate rows.
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The root is cut to a whole number, so multiplying back finds the squares: 121 vertices give
    // 11 and pass, 120 give 10 and fail.
    if (n < 2 || n * n != count || static_cast<int>(rows.size()) < n) {
        LogWarning("Deep snow needs a square grid of vertices, not {} vertices in {} rows", count, rows.size());
        return std::nullopt;
    }
    SnowGrid grid;
    for (int row = 0; row < n; ++row) {
        std::vector<Vector3> at;
        std::vector<Vector2> uv;
        for (const Mesh::Vertex& vertex : mesh.Vertices) {
            if (vertex.Position.z != rows[row]) continue;
            // The scale goes into the vertices because the tiles are later given a position and a
            // rotation but no scale.
            at.push_back(Scale(vertex.Position, scale));
            uv.push_back(vertex.Uv);
        }
        // The coordinates run against x, as the field's painted maps expect.
        std::ranges::stable_sort(at, {}, &Vector3::x);
        // Positions and coordinates are sorted apart, so a vertex need not keep the coordinate it
        // had in the mesh: the lowest x of a row gets the highest u.
        std::ranges::stable_sort(uv, std::greater{}, &Vector2::x);
        grid.Vertices.insert(grid.Vertices.end(), at.begin(), at.end());
        grid.Uv.insert(grid.Uv.end(), uv.begin(), uv.end());
    }
    return grid;
}

void SnowMeshDivide::OnCreated() {
    const auto renderer = GetComponent<MeshRenderer>();
    const auto grid = renderer && renderer->Mesh ? OrganizeMesh(*renderer->Mesh, Object().LocalScale()) : std::nullopt;
    if (!grid) return;
    const int n = static_cast<int>(std::sqrt(static_cast<double>(grid->Vertices.size())));
    vertDistX = Abs(grid->Vertices[0].x - grid->Vertices[1].x);
    vertDistZ = Abs(grid->Vertices[0].z - grid->Vertices[n].z);
    const List<SnowGrid> pieces = grid->Cut(std::exchange(divisions, 0));
    MakeTiles(*grid, pieces, {{}, Position(), Rotation(), {1.5f * vertDistX, 1.5f * vertDistZ},
                                                            renderer->Material, convexMeshColliders, physicMat});
    // Comes last, since the tiles take their place, rotation and material from this object.
    Destroy(Object());
}

void LODQuality::Register(ClassTable<LODQuality>& table) {
    table.Field("LOD1", &LODQuality::LOD1);
    table.Field("LOD2", &LODQuality::LOD2);
    table.Field("LOD3", &LODQuality::LOD3);
}

void SnowMeshGenerator::Register(ClassTable<SnowMeshGenerator>& table) {
    table.Field("heightMap", &SnowMeshGenerator::heightMap);
    table.Field("blurShader", &SnowMeshGenerator::blurShader);
    table.Field("blurIterations", &SnowMeshGenerator::blurIterations);
    table.Field("downSampleMode", &SnowMeshGenerator::downSampleMode);
    table.Field("invertMap", &SnowMeshGenerator::invertMap);
    table.Field("basicMaterial", &SnowMeshGenerator::basicMaterial);
    table.Field("heightScale", &SnowMeshGenerator::heightScale);
    table.Field("meshWidth", &SnowMeshGenerator::meshWidth);
    table.Field("meshLength", &SnowMeshGenerator::meshLength);
    table.Field("vertexDistance", &SnowMeshGenerator::vertexDistance);
    table.Field("createTileLOD", &SnowMeshGenerator::createTileLOD);
    table.Field("LODBias", &SnowMeshGenerator::LODBias);
    table.Field("LODQuality", &SnowMeshGenerator::LODQuality);
    table.Field("divisions", &SnowMeshGenerator::divisions);
    table.Field("convexMeshColliders", &SnowMeshGenerator::convexMeshColliders);
    table.Field("physicMat", &SnowMeshGenerator::physicMat);
}

SnowGrid SnowMeshGenerator::GenerateMesh() const {
    SnowGrid grid;
    for (int i = 0; i <= meshLength; ++i) {
        for (int j = 0; j <= meshWidth; ++j) {
            // A side of 100 cells has 101 vertices, hence the inclusive loops; at a spacing of 0.5
            // they run from -25 to 25.
            grid.Vertices.push_back({static_cast<float>(j) * vertexDistance - vertexDistance * static_cast<float>(meshWidth / 2), 0,
                                     static_cast<float>(i) * vertexDistance - vertexDistance * static_cast<float>(meshLength / 2)});
            grid.Uv.push_back({static_cast<float>(j) / static_cast<float>(Max(meshWidth, 1)),
                               static_cast<float>(i) / static_cast<float>(Max(meshLength, 1))});
        }
    }
    return grid;
}

void SnowMeshGenerator::SampleHeightMap(SnowGrid& grid, const Image& map) const {
    const PixelSize size = map.Size;
    if (size.Width < 1 || size.Height < 1) return;
    for (std::size_t index = 0; index < grid.Vertices.size(); ++index) {
        // A coordinate of 1 lies on the map's far edge, not past it.
        const int x = Clamp(FloorToInt(grid.Uv[index].x * static_cast<float>(size.Width)), 0, size.Width - 1);
        const int y = Clamp(FloorToInt(grid.Uv[index].y * static_cast<float>(size.Height)), 0, size.Height - 1);
        // Mid red is the zero level: with a heightScale of 10, d is -5 for red 0, 0 for 0.5 and 5
        // for 1.
        const float d = heightScale * (map.At(x, y).r - 0.5f);
        grid.Vertices[index].y = invertMap ? 1 - d : d;
    }
}

// Two targets of equal size take turns, since a pass reads one and writes the other. Each round
// ends back in first, so first holds the result whatever the number of iterations, even none.
std::optional<Image> SnowMeshGenerator::BlurHeightMap() const {
    if (!heightMap) return std::nullopt;
    const PixelSize full = heightMap->Size();
    const int share = downSampleMode == DownSampleMode::Half ? 2 : downSampleMode == DownSampleMode::Quarter ? 4 : 1;
    const PixelSize size{Max(full.Width / share, 1), Max(full.Height / share, 1)};
    RenderTexture first(size, TargetFormat::Color), second(size, TargetFormat::Color);
    if (blurShader.IsEmpty()) {
        Blit(*heightMap, first);
        return first.ReadPixels();
    }
    const Material blur(blurShader);
    if (downSampleMode == DownSampleMode::Quarter) Blit(*heightMap, first, blur, 0);
    else Blit(*heightMap, first);
    for (int step = 0; step < blurIterations; ++step) {
        Blit(first, second, blur, 1);
        Blit(second, first, blur, 2);
    }
    return first.ReadPixels();
}

Ref<SceneObject> SnowMeshGenerator::Generate() {
    SnowGrid grid = GenerateMesh();
    if (const auto map = BlurHeightMap()) SampleHeightMap(grid, *map);
    // Takes the count and leaves 0 in divisions, so a further call lays one single tile unless the
    // count is set again.
    const List<SnowGrid> pieces = grid.Cut(std::exchange(divisions, 0));
    const Ref<SceneObject> root =
        MakeTiles(grid, pieces, {Position(), Position(), Rotation(), {1.5f * vertexDistance, 1.5f * vertexDistance},
                                 basicMaterial, convexMeshColliders, physicMat});
    if (createTileLOD) CreateLODs(*root);
    return root;
}

std::array<Asset<Mesh>, 4> SnowMeshGenerator::GetLODs(const Asset<Mesh>& mesh) const {
    const auto simpler = [&](float share) { return Asset<Mesh>(std::make_shared<Mesh>(SimplifiedMesh(*mesh, share))); };
    return {mesh, simpler(LODQuality.LOD1), simpler(LODQuality.LOD2), simpler(LODQuality.LOD3)};
}

void SnowMeshGenerator::CreateLODs(SceneObject& root) {
    const auto group = root.AddComponent<LodGroup>();
    // The bias belongs to the engine's quality service and not to this group, so it reaches beyond
    // this field.
    Service<Quality>().LodBias = LODBias;
    // Starts the lists afresh, or renderers from an earlier call would stay in them.
    for (std::size_t level = 0; level < LODdetail.size(); ++level) LODdetail[level] = {LODHeights[level], {}};
    const int tiles = root.ChildCount();
    for (int index = 0; index < tiles; ++index) {
        SceneObject& tile = root.Child(index);
        const auto renderer = tile.GetComponent<MeshRenderer>();
        if (!renderer || !renderer->Mesh) continue;
        const auto meshes = GetLODs(renderer->Mesh);
        LODdetail[0].Renderers.push_back(renderer);
        for (std::size_t level = 1; level < meshes.size(); ++level) {
            const Ref<SceneObject> child = CreateObject(Name(Format("Tile_LOD{}", level)), tile);
            child->SetPosition(tile.Position());
            const auto lower = child->AddComponent<MeshRenderer>();
            lower->Mesh = meshes[level];
            lower->Material = basicMaterial;
            lower->CastShadows = false;
            LODdetail[level].Renderers.push_back(lower);
        }
    }
    group->CastShadows = false;
    // The group is handed a copy of the levels, so this must follow the loop that fills their
    // renderer lists.
    group->SetLods({LODdetail.begin(), LODdetail.end()});
}

} // namespace game
