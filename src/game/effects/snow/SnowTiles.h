#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/Engine.h"

// Deep snow is laid as tiles: blocks of one regular vertex grid, each with its own triangles and collider, that
// overlap their neighbours by a row of vertices on every side. The snow deformation finds them by the tag "Tile".

namespace game {

/// The grid coordinate of every vertex of a tile: (u, v) in the whole field, (s, t) within the tile, s rising with x
/// from 0 to 1 and t falling with z from 1 to 0. The tile's mesh carries (s, t) as its texture coordinate.
class SnowTile : public Component {
public:
    List<Vector4> TextureCoordinates;
    static void Register(ClassTable<SnowTile>&) {}
};

/// The cutting that both builders share, on a grid whose vertices lie in rows of rising z, each by rising x.
struct SnowGrid {
    std::vector<Vector3> Vertices;
    std::vector<Vector2> Uv;

    /// The vertices of the grid that lie in a box of the ground plan, ends included, in grid order.
    SnowGrid Within(float minX, float maxX, float minZ, float maxZ) const;
    Bounds Box() const;

    /// The four quarters of `piece`'s bounds, taken from this whole grid, so that they share their borders.
    std::array<SnowGrid, 4> Divide(const SnowGrid& piece) const;

    /// `divisions` rounds of quartering from the whole grid: 4 to the power `divisions` pieces.
    List<SnowGrid> Cut(int divisions) const;
};

/// Gives a block of grid rows its triangles, and its vertices their place in the block (see `SnowTile`): none, with a
/// warning, for a block of a single row or column, which has no cells.
std::optional<std::pair<Mesh, List<Vector4>>> InitializeTrianglesAndUVs(const SnowGrid& block);

/// Makes "Tile" objects of the pieces under a new root "Snow Tiles", each widened by `margin` (x and z) to hold a
/// row and a column of its neighbours too.
struct TileMaking {
    Vector3 RootPosition;
    Vector3 Position;
    Quaternion Rotation;
    Vector2 Margin;
    Asset<Material> TileMaterial;
    bool ConvexColliders = false;
    float Friction = 0.6f;
};
Ref<SceneObject> MakeTiles(const SnowGrid& grid, const List<SnowGrid>& pieces, const TileMaking& making);

/// Cuts the grid mesh that its object shows into tiles as the scene loads, and removes that object.
class SnowMeshDivide : public Component {
public:
    int divisions = 1; ///< rounds of cutting into quarters: 4 to this power tiles
    bool convexMeshColliders = false;
    float physicMat = 0.6f; ///< the friction of the tile colliders

    void OnCreated() override;
    static void Register(ClassTable<SnowMeshDivide>& table);

    /// The grid of a square mesh of n by n vertices in n rows of equal z, put in row order with the object's scale
    /// in it; none, with a warning, for any other mesh.
    static std::optional<SnowGrid> OrganizeMesh(const Mesh& mesh, Vector3 scale);

    float vertDistX = 0, vertDistZ = 0; ///< the grid spacing, once organised
};

/// The share of a tile's triangles that each of its simpler levels of detail keeps.
struct LODQuality {
    float LOD1 = 0.5f, LOD2 = 0.25f, LOD3 = 0.125f;
    static void Register(ClassTable<LODQuality>& table);
};

/// Builds a whole snow field from a height map, cut into tiles. A tool for laying out a stage: nothing in play runs it.
class SnowMeshGenerator : public Component {
public:
    ENGINE_NESTED_ENUM(DownSampleMode, Off, Half, Quarter)

    Asset<Texture> heightMap;
    Name blurShader; ///< none: no blur
    int blurIterations = 8;
    DownSampleMode downSampleMode = DownSampleMode::Off;
    bool invertMap = false;
    Asset<Material> basicMaterial;
    float heightScale = 10;
    int meshWidth = 100, meshLength = 100; ///< cells along x and z
    float vertexDistance = 0.5f;
    bool createTileLOD = true; ///< gives every tile three simpler children, and the field a level-of-detail group
    float LODBias = 1.5f;      ///< the engine's level-of-detail bias that the field sets
    game::LODQuality LODQuality;
    int divisions = 1;
    bool convexMeshColliders = false;
    float physicMat = 0.6f;

    /// Builds the field under a new "Snow Tiles" root. Reading the height map needs a GL context.
    Ref<SceneObject> Generate();
    static void Register(ClassTable<SnowMeshGenerator>& table);

    /// The flat grid, in row order, its texture coordinate running 0 to 1 across it.
    SnowGrid GenerateMesh() const;
    /// Raises each vertex by the red of the map under its texture coordinate.
    void SampleHeightMap(SnowGrid& grid, const Image& map) const;
    /// Gives every tile under the root its children "Tile_LOD1" to "Tile_LOD3", and the root a level-of-detail group
    /// that draws the tiles, or one rank of the children, by the field's size on the screen.
    void CreateLODs(SceneObject& root);
    /// The mesh itself, then its three simpler copies; they keep all its vertices, so that the tile's coordinates
    /// (see `SnowTile`) hold for them too.
    std::array<Asset<Mesh>, 4> GetLODs(const Asset<Mesh>& mesh) const;

    std::array<Lod, 4> LODdetail; ///< the levels that the last `CreateLODs` gave the group, the finest first

private:
    std::optional<Image> BlurHeightMap() const;
};

} // namespace game
