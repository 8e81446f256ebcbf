/*
 * Cuts flat fields of snow into tiles and checks the vertices, triangles, texture coordinates and
 * levels of detail that come out. CutField loads a field with a SnowMeshDivide, runs a frame and
 * hands back the tiles, whose collider holds the whole mesh and whose renderer holds the triangles
 * to draw. The later tests build fields through SnowMeshGenerator instead, calling it directly
 * without running a frame. Most expected numbers follow from the grid: a field of n cells a side
 * has n + 1 vertices a side, and tiles overlap by one row or column beyond their border.
 */
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "game/effects/snow/SnowTiles.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A flat field of 9 by 9 vertices, one unit apart from -4 to 4, whose texture coordinate is its place in units.
class SnowTilesTest : public WorldTest {
public:
    // Returns the tiles found by their tag, or an empty list when the field was refused. Each call
    // loads the field anew, so tiles from an earlier call should not be used after it.
    List<Ref<SceneObject>> CutField(int divisions, std::string_view size = "[8, 8]") {
        LoadObjects(Format(R"([{{"name": "Field", "components": [
            {{"type": "MeshRenderer", "Mesh": {{"shape": "terrain", "size": {}, "cell": 1}}, "Material": "Stages/Snow/Snow"}},
            {{"type": "SnowMeshDivide", "divisions": {}}}]}}])",
                           size, divisions));
        // The cutting happens while the frame runs, so the tiles can be looked up only after it.
        RunFrames(1);
        return FindAllWithTag("Tile");
    }

    /// The tile's whole mesh, which its collider holds.
    static const Mesh& MeshOf(const Ref<SceneObject>& tile) { return *tile->GetComponent<MeshCollider>()->GetMesh(); }
    // The mesh the renderer draws: it has the same vertices as the whole one, but only the
    // triangles of the tile's own cells.
    static const Mesh& DrawnMeshOf(const Ref<SceneObject>& tile) { return *tile->GetComponent<MeshRenderer>()->Mesh; }
};

// Uncut, the field keeps its 9 by 9 = 81 vertices. One round gives tiles of 5 by 5 that take one
// more column and row from their neighbours, so 6 by 6 = 36 each. Two rounds come to 64 + 160 +
// 100 = 324 in all.
TEST_F(SnowTilesTest, EachRoundOfCuttingQuartersTheFieldAndEveryTileReachesOneRowIntoItsNeighbours) {
    // With two rounds a tile of 3 by 3 holds up to 5 by 5; at the field's edge, 4 by 5 and in its corners 4 by 4.
    for (const auto& [divisions, tiles, vertices] : {std::tuple{0, 1, 81}, {1, 4, 4 * 36}, {2, 16, 4 * 16 + 8 * 20 + 4 * 25}}) {
        const List<Ref<SceneObject>> cut = CutField(divisions);
        ASSERT_EQ(cut.size(), tiles) << divisions;
        int total = 0;
        for (const Ref<SceneObject>& tile : cut) {
            total += static_cast<int>(MeshOf(tile).Vertices.size());
            EXPECT_EQ(tile->Parent()->GetName(), Name("Snow Tiles"));
            EXPECT_TRUE(tile->GetComponent<MeshCollider>());
            EXPECT_TRUE(tile->GetComponent<MeshRenderer>()->Material) << "the tiles keep the look of the field";
        }
        EXPECT_EQ(total, vertices) << divisions;
        // This holds for zero rounds too: the field is then replaced by a single tile.
        EXPECT_FALSE(FindObject("Field")) << "the field gives way to its tiles";
    }
}

TEST_F(SnowTilesTest, AQuarterTileHasRowsOfRisingZAndItsPlaceRunsFromItsNearCornerToItsFarOne) {
    const List<Ref<SceneObject>> tiles = CutField(1);
    // The first quarter lies at x and z from 0 to 4, and holds one more column and row toward the others: -1 to 4.
    const Mesh& mesh = MeshOf(tiles[0]);
    // Six rows of six: a vertex's index is row * 6 + column, so 5 ends the first row, 6 starts the
    // second and 35 is the far corner.
    ASSERT_EQ(mesh.Vertices.size(), 36u);
    EXPECT_THAT(mesh.Vertices[0].Position, IsNear({-1, 0, -1}));
    EXPECT_THAT(mesh.Vertices[5].Position, IsNear({4, 0, -1}));
    EXPECT_THAT(mesh.Vertices[6].Position, IsNear({-1, 0, 0}));
    EXPECT_THAT(mesh.Vertices[35].Position, IsNear({4, 0, 4}));

    // Five by five cells of two triangles, each cell (i, i + 7, i + 1) and (i, i + 6, i + 7).
    ASSERT_EQ(mesh.Indices.size(), 5u * 5 * 6);
    EXPECT_THAT(std::vector(mesh.Indices.begin(), mesh.Indices.begin() + 12), ElementsAre(0, 7, 1, 0, 6, 7, 1, 8, 2, 1, 7, 8));
    // The last cell starts at row 4, column 4, which is index 28, and ends at 28 + 7 = 35.
    EXPECT_THAT(std::vector(mesh.Indices.end() - 6, mesh.Indices.end()), ElementsAre(28, 35, 29, 28, 34, 35));

    // Along a row the field's coordinate runs against x (4 down to -4 over the whole row), and v is the row's.
    const List<Vector4>& coordinates = tiles[0]->GetComponent<SnowTile>()->TextureCoordinates;
    ASSERT_EQ(coordinates.size(), 36u);
    // The first two numbers are the place in the field, the last two the place in the tile from 0
    // to 1. Only the latter pair is also in the mesh.
    const auto expect = [&](int index, Vector4 uvst) {
        EXPECT_NEAR(coordinates[index].x, uvst.x, 1e-5f) << index;
        EXPECT_NEAR(coordinates[index].y, uvst.y, 1e-5f) << index;
        EXPECT_NEAR(coordinates[index].z, uvst.z, 1e-5f) << index;
        EXPECT_NEAR(coordinates[index].w, uvst.w, 1e-5f) << index;
        EXPECT_NEAR(mesh.Vertices[index].Uv.x, uvst.z, 1e-5f) << index << ": the mesh carries the place in the tile";
        EXPECT_NEAR(mesh.Vertices[index].Uv.y, uvst.w, 1e-5f) << index;
    };
    expect(0, {1, -1, 0, 1});
    expect(5, {-4, -1, 1, 1});
    // Index 8 is row 1, column 2, at x = 1 and z = 0. The field's coordinate is (-1, 0); the place
    // in the tile is 2/5 = 0.4 across and 1 - 1/5 = 0.8, since that one falls as z rises.
    expect(8, {-1, 0, 0.4f, 0.8f});
    expect(30, {1, 4, 0, 0});
    expect(35, {-4, 4, 1, 0});
}

TEST_F(SnowTilesTest, NeighbouringTilesShareTheirBorderAndTheColumnOnEachSideOfIt) {
    const List<Ref<SceneObject>> tiles = CutField(1);
    // The sets drop the repeats from row to row and keep the values sorted, which set_intersection
    // requires.
    std::set<float> first, second;
    for (const Mesh::Vertex& vertex : MeshOf(tiles[0]).Vertices) first.insert(vertex.Position.x);
    for (const Mesh::Vertex& vertex : MeshOf(tiles[1]).Vertices) second.insert(vertex.Position.x);
    std::vector<float> shared;
    std::ranges::set_intersection(first, second, std::back_inserter(shared));
    // The first tile spans x from -1 to 4 and its neighbour from -4 to 1, with the border at 0.
    EXPECT_THAT(shared, ElementsAre(-1, 0, 1));
}

TEST_F(SnowTilesTest, EachCellOfTheFieldIsDrawnByOneTileAloneFromTheWholeTilesVertices) {
    for (const int divisions : {0, 1, 2}) {
        std::size_t drawn = 0;
        std::set<std::tuple<float, float, float>> centres;
        for (const Ref<SceneObject>& tile : CutField(divisions)) {
            const Mesh& whole = MeshOf(tile);
            const Mesh& shown = DrawnMeshOf(tile);
            ASSERT_EQ(shown.Vertices.size(), whole.Vertices.size()) << "the place in the tile holds for what is drawn";
            EXPECT_EQ(shown.LocalBounds().Size(), whole.LocalBounds().Size());
            drawn += shown.Indices.size() / 3;
            for (std::size_t first = 0; first < shown.Indices.size(); first += 3) {
                Vector3 centre;
                // The sum of the corners serves as the triangle's mark, without dividing by three.
                // The field's positions are whole numbers, so the sums are exact, and the two
                // triangles of a cell differ in theirs.
                for (std::size_t corner = 0; corner < 3; ++corner) centre += shown.Vertices[shown.Indices[first + corner]].Position;
                centres.insert({centre.x, centre.y, centre.z});
            }
        }
        // The count alone would miss one cell drawn twice while another is left out; the set of
        // centres below catches that.
        EXPECT_EQ(drawn, 8u * 8 * 2) << divisions << ": every cell once";
        EXPECT_EQ(centres.size(), drawn) << divisions << ": no triangle twice";
    }
}

TEST_F(SnowTilesTest, AFieldThatIsNoSquareGridIsLoggedAndLeftAsItWas) {
    // Nine by five vertices make 45, which is no square number.
    EXPECT_TRUE(CutField(1, "[8, 4]").empty());
    EXPECT_TRUE(FindObject("Field"));
    EXPECT_EQ(Logged.Warnings.size(), 1u);

    // Four vertices make a square count, but in one row.
    Mesh row;
    for (const float x : {0.0f, 1.0f, 2.0f, 3.0f}) row.Vertices.push_back({{x, 0, 0}});
    EXPECT_FALSE(SnowMeshDivide::OrganizeMesh(row, Vector3::One));
    SnowGrid single{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 0}, {1, 0}, {2, 0}}};
    EXPECT_FALSE(InitializeTrianglesAndUVs(single)) << "a row has no cells";
    // One warning came from the field, one from the row and one from the grid without cells.
    EXPECT_EQ(Logged.Warnings.size(), 3u);
}

TEST_F(SnowTilesTest, TheGeneratorLaysAFieldCentredOnItselfAndRaisesItByTheRedOfTheMap) {
    LoadObjects(R"([{"name": "Tool", "position": [10, 0, 0], "components": [{"type": "SnowMeshGenerator",
        "meshWidth": 2, "meshLength": 2, "vertexDistance": 1, "heightScale": 2, "divisions": 0}]}])");
    const auto generator = The<SnowMeshGenerator>();
    SnowGrid grid = generator->GenerateMesh();
    ASSERT_EQ(grid.Vertices.size(), 9u);
    EXPECT_THAT(grid.Vertices[0], IsNear({-1, 0, -1}));
    EXPECT_THAT(grid.Vertices[8], IsNear({1, 0, 1}));
    EXPECT_NEAR(grid.Uv[8].x, 1, 1e-6f);

    // A coordinate of 1 reads the map's last pixel, not one past it.
    Image map({2, 2}, Color{0.5f, 0, 0, 1});
    // Row 1 times the width of 2, plus column 1, is pixel 3; at four bytes a pixel its red is byte
    // 12.
    map.Bytes[(1 * 2 + 1) * 4] = 255; // the top right pixel is full red
    generator->SampleHeightMap(grid, map);
    // Heights are measured from mid-grey: full red gives 2 * (1 - 0.5) = 1 and half red gives 0.
    // The tolerance covers rounding the grey to a byte, since 128 / 255 is slightly over 0.5.
    EXPECT_NEAR(grid.Vertices[8].y, 2 * (1 - 0.5f), 0.01f);
    EXPECT_NEAR(grid.Vertices[0].y, 0, 0.01f);
    generator->invertMap = true;
    generator->SampleHeightMap(grid, map);
    EXPECT_NEAR(grid.Vertices[0].y, 1, 0.01f) << "mid-grey is height 1 once inverted";

    const Ref<SceneObject> root = generator->Generate();
    // The grid's vertices are centred on zero, and the generator's own position goes to the root
    // instead.
    EXPECT_THAT(root->Position(), IsNear({10, 0, 0}));
    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_THAT(root->Child(0).Position(), IsNear({10, 0, 0}));
    EXPECT_EQ(generator->divisions, 0);
}

TEST_F(SnowTilesTest, GeneratedTilesGetThreeSimplerChildrenAndTheFieldALevelOfDetailGroup) {
    LoadObjects(R"([{"name": "Tool", "components": [{"type": "SnowMeshGenerator", "meshWidth": 16, "meshLength": 16,
        "vertexDistance": 1, "divisions": 1, "basicMaterial": "Stages/Snow/Snow",
        "LODQuality": {"LOD1": 0.5, "LOD2": 0.25, "LOD3": 0.125}}]}])");
    const auto generator = The<SnowMeshGenerator>();
    EXPECT_TRUE(generator->createTileLOD) << "on unless turned off";
    const Ref<SceneObject> root = generator->Generate();
    ASSERT_EQ(root->ChildCount(), 4);
    EXPECT_FLOAT_EQ(Service<Quality>().LodBias, 1.5f);

    // Indexed by level, with the full tile at 0. The simpler levels are the tile's children, so
    // level 1 is child 0.
    const std::array shares{1.0f, 0.5f, 0.25f, 0.125f};
    for (int index = 0; index < root->ChildCount(); ++index) {
        SceneObject& tile = root->Child(index);
        ASSERT_EQ(tile.ChildCount(), 3);
        const Mesh& full = *tile.GetComponent<MeshRenderer>()->Mesh;
        std::size_t finer = full.Indices.size();
        for (int level = 1; level <= 3; ++level) {
            SceneObject& child = tile.Child(level - 1);
            EXPECT_EQ(child.GetName(), Name(Format("Tile_LOD{}", level)));
            EXPECT_THAT(child.Position(), IsNear(tile.Position()));
            const auto renderer = child.GetComponent<MeshRenderer>();
            ASSERT_TRUE(renderer && renderer->Mesh);
            EXPECT_EQ(renderer->Material.Get(), generator->basicMaterial.Get());
            const Mesh& lower = *renderer->Mesh;
            // A share is an upper limit on the indices: a tile of 384 could keep at most 192, 96
            // and 48. The checks below also want each level non-empty and strictly smaller than
            // the one before.
            EXPECT_LE(lower.Indices.size(), full.Indices.size() * shares[level]) << level;
            EXPECT_GT(lower.Indices.size(), 0u) << level;
            EXPECT_LT(lower.Indices.size(), finer) << level;
            finer = lower.Indices.size();
            // The same vertices, so that the tile's grid coordinates hold for every level.
            ASSERT_EQ(lower.Vertices.size(), full.Vertices.size());
            EXPECT_EQ(lower.Vertices[7].Position, full.Vertices[7].Position);
            EXPECT_EQ(lower.Vertices[7].Uv.x, full.Vertices[7].Uv.x);
        }
    }

    const auto group = root->GetComponent<LodGroup>();
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Lods().size(), 4u);
    // The height for a level is 1 / (level + 1).
    const std::array heights{1.0f, 0.5f, 0.33333334f, 0.25f};
    for (std::size_t level = 0; level < 4; ++level) {
        const Lod& lod = group->Lods()[level];
        EXPECT_FLOAT_EQ(lod.ScreenRelativeTransitionHeight, heights[level]);
        ASSERT_EQ(lod.Renderers.size(), 4u);
        for (int index = 0; index < 4; ++index) {
            SceneObject& tile = root->Child(index);
            // Level 0 lists the tiles' own renderers, and each further level lists the matching
            // child of every tile, in the order of the tiles.
            EXPECT_EQ(&lod.Renderers[index]->Object(), level == 0 ? &tile : &tile.Child(static_cast<int>(level) - 1));
        }
    }
    EXPECT_EQ(generator->LODdetail[2].Renderers.size(), 4u);

    // Without levels of detail the tiles stand alone.
    Service<Quality>().LodBias = 1;
    generator->createTileLOD = false;
    // Set again so that this field is cut once like the first, whatever the earlier call left
    // here.
    generator->divisions = 1;
    const Ref<SceneObject> plain = generator->Generate();
    EXPECT_FALSE(plain->GetComponent<LodGroup>());
    for (int index = 0; index < plain->ChildCount(); ++index) EXPECT_EQ(plain->Child(index).ChildCount(), 0);
    // The bias was put back to 1 above, so this shows that generating without levels of detail
    // leaves it alone.
    EXPECT_FLOAT_EQ(Service<Quality>().LodBias, 1);
}

} // namespace
} // namespace game
