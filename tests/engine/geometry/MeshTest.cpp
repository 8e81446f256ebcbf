/*
 * Builds meshes from JSON descriptions and checks them by geometry instead of by vertex lists.
 * Solids are compared by the volume that their triangles enclose, which goes wrong if a face is
 * missing or turned around. Terrain is checked vertex by vertex against the track that it follows,
 * and malformed descriptions by the message of their error.
 */
#include "engine/geometry/Mesh.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MeshTest : public WorldTest {
public:
    Asset<Mesh> Describe(std::string_view json) {
        return TheWorld->Assets.Load<Mesh>(TheWorld->Assets.AddDocument(json, "test.json").Root());
    }
};

/// Right only for a surface that is closed and faces outward everywhere.
float Volume(const Mesh& mesh) {
    // Any point gives the same sum for a closed surface. This one lies off the axes and planes of
    // symmetry, because a missing face in line with the point would add nothing and go unnoticed.
    const Vector3 apex{0.3f, 0.7f, -0.4f};
    float sum = 0;
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        const auto corner = [&](int which) { return mesh.Vertices[mesh.Indices[first + which]].Position - apex; };
        // The signed volume of the tetrahedron between the triangle and the apex. Triangles that
        // face away from the apex count as positive and the others as negative, so what lies
        // outside the solid cancels out.
        sum += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

TEST_F(MeshTest, SolidsAreClosedAndFaceOutward) {
    // The volumes come from the exact formulas. The cylinder that narrows from 2 to 1 has Pi * 3 /
    // 3 * (4 + 2 + 1) = Pi * 7, and the sweep a section of 6 * 1 along 40 + 60 of track, 600. The
    // row has three boxes of 1 * 2 * 1, doubled by the mirror to 12, with a negative scale that
    // must not turn faces inward. The box seen from inside counts as -1.
    const std::pair<const char*, float> cases[] = {
        {R"({"shape": "box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "box", "size": [2, 2, 2], "radius": 1, "steps": 8})", Pi * 4 / 3},
        {R"({"shape": "sphere", "radius": 1, "sides": 64})", Pi * 4 / 3},
        {R"({"shape": "capsule", "radius": 1, "height": 5, "sides": 64})", Pi * 4 / 3 + Pi * 3},
        {R"({"shape": "cylinder", "radius": 2, "top": 1, "height": 3, "sides": 64})", Pi * 7},
        {R"({"shape": "cone", "radius": 1, "height": 3, "sides": 64})", Pi},
        {R"({"shape": "torus", "radius": 2, "tube": 0.5, "sides": 64, "tubeSides": 64})", Pi * Pi},
        {R"({"shape": "lathe", "profile": [[0, 0], [1, 0], [1, 2], [0, 2]], "sides": 64})", Pi * 2},
        {R"({"shape": "extrusion", "profile": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 2})", 6},
        {R"({"shape": "sweep", "profile": [[-3, 0.5], [3, 0.5], [3, -0.5], [-3, -0.5]], "track": {"pieces": [
            {"length": 40, "turn": 60, "bank": 20}, {"length": 60, "pitch": 360}]}})",
         600},
        {R"({"parts": [{"shape": "box", "position": [2, 0, 0], "scale": [1, -2, 1], "mirror": true, "flat": true,
            "row": {"count": 3, "step": [0, 0, 2]}}]})",
         12},
        {R"({"shape": "box", "inside": true})", -1},
    };
    // One percent leaves room for round shapes built of flat faces.
    for (const auto& [json, volume] : cases) EXPECT_NEAR(Volume(*Describe(json)), volume, Abs(volume) / 100) << json;
}

TEST_F(MeshTest, TerrainDropsBelowTheTrackThatItFollows) {
    const auto mesh = Describe(R"({"shape": "terrain", "size": [100, 100], "cell": 5, "level": 9, "follow": [
        {"track": {"start": [0, 3, -60], "pieces": [{"length": 120}]}, "width": 12, "blend": 10, "drop": 1}]})");
    for (const Mesh::Vertex& vertex : mesh->Vertices) {
        // The track runs level at 3, and the drop of 1 puts the ground at 2 within half its width,
        // 6. The blend of 10 ends at 16, beyond which the ground is at its own level. In between
        // it rises away from the track, so its normal leans back towards x = 0.
        if (Abs(vertex.Position.x) < 6) EXPECT_NEAR(vertex.Position.y, 2, 0.01f);
        else if (Abs(vertex.Position.x) > 16) EXPECT_FLOAT_EQ(vertex.Position.y, 9);
        else EXPECT_LT(vertex.Normal.x * vertex.Position.x, 0);
    }
}

TEST_F(MeshTest, CoverStandsOnTheSlopeAndKeepsOffTheTrack) {
    const auto mesh = Describe(R"({"shape": "terrain", "size": [200, 200], "cell": 5, "slope": [0, -0.25],
        "follow": [{"track": {"points": [[0, 30, -120], [0, -30, 120]]}, "width": 30, "drop": 0}],
        "cover": {"mesh": {"shape": "box", "size": [0.1, 0.1, 0.1], "glow": 1}}})");
    int covering = 0;
    for (const Mesh::Vertex& vertex : mesh->Vertices) {
        // Only the cover's boxes glow, which tells their vertices from the ground's.
        if (vertex.Glow == 0) continue;
        ++covering;
        // Half the track's width is 15; the rest is room for the size of a box.
        ASSERT_GT(Abs(vertex.Position.x), 14.5f);
        ASSERT_NEAR(vertex.Position.y, vertex.Position.z * -0.25f, 0.5f);
    }
    // Without this, terrain with no cover at all would pass.
    EXPECT_GT(covering, 0);
}

TEST_F(MeshTest, AMalformedDescriptionNamesItsPlace) {
    // A mesh that names itself as a part, for the last case.
    ExtraData.Write("resources/Knot.mesh.json", R"({"parts": ["Knot"]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"shape": "blob"}]})", "test.json: parts[0].shape"},
        {R"({"shape": "box", "sides": 3})", "test.json: sides"},
        {R"({"shape": "sphere", "sides": 100000})", "between 3 and 256"},
        {R"({"shape": "extrusion", "profile": [[0, 0], [1, 1]]})", "too few points"},
        {R"({"shape": "terrain", "size": [10, 10], "cell": 0})", "too many cells"},
        {R"({"mesh": "Knot"})", "includes itself"},
    };
    for (const auto& [json, complaint] : cases) {
        const auto describe = [&, text = json] { Describe(text); };
        EXPECT_THAT(describe, ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace engine
