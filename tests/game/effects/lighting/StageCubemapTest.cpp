/*
 * Draws a small scene with a camera, a floor and a leaning panel, then reads single pixels to
 * learn what the two surfaces mirror. Load builds the scene and runs a frame, and SeenAt turns a
 * world point into the colour drawn there, so Load has to come first. The last test needs no
 * scene: it checks the directions that CubeTexture gives for single texels.
 */
#include "engine/render/Camera.h"
#include "engine/render/CubeTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/lighting/SceneParameters.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

/// Under surroundings of blue sky over green ground, a shiny floor and a shiny panel that leans over toward the
/// camera, which looks down on them from behind.
class StageCubemapTest : public DrawTest {
public:
    void Load(std::string_view keywords, bool hasSurroundings = true) {
        // The text ends in a comma because it is put ahead of the camera in the scene's list. It
        // goes in as an argument to Format, so its braces stay single, while those of the pattern
        // below are doubled.
        const std::string_view surroundings = R"({"name": "Stage", "components": [{"type": "SceneParameters",
            "StageCubemap": {"zenith": "#0000FF", "horizon": "#0000FF", "ground": "#00FF00", "ridge": "#00FF00",
            "ridgeHeight": 0, "toSun": [0, 0, 0], "faceSize": 8}}]},)";
        LoadObjects(Format(R"([{}
            {{"name": "Camera", "tag": "MainCamera", "position": [0, 3, -8], "rotation": [25, 0, 0],
             "components": [{{"type": "Camera", "Clear": "Color", "Background": "#000000"}}]}},
            {{"name": "Floor", "position": [-2, 0, 0], "components": [{{"type": "MeshRenderer",
              "Mesh": {{"shape": "quad", "size": [3, 3], "rotation": [90, 0, 0]}}, "Material": {{"_Color": "#202020",
              "_Rim": 0, "_Gloss": 0, "_CubeInt": 1, "Keywords": [{}]}}}}]}},
            {{"name": "Panel", "position": [2, 1, 0], "components": [{{"type": "MeshRenderer",
              "Mesh": {{"shape": "quad", "size": [2, 2], "rotation": [-45, 0, 0]}}, "Material": {{"_Color": "#202020",
              "_Rim": 0, "_Gloss": 0, "_CubeInt": 1, "Keywords": [{}]}}}}]}}])",
                           hasSurroundings ? surroundings : "", keywords, keywords));
        RunFrames(1);
    }

    // The viewport point is a fraction of the picture, so 0.5 in a picture 320 wide is pixel 160.
    // The point must lie in view: a fraction of 1 would already be one past the last pixel.
    Color SeenAt(Vector3 point) {
        const Vector3 seen = The<Camera>("Camera")->WorldToViewportPoint(point);
        const Image picture = Picture();
        return picture.At(FloorToInt(seen.x * static_cast<float>(picture.Size.Width)),
                          FloorToInt(seen.y * static_cast<float>(picture.Size.Height)));
    }
};

TEST_F(StageCubemapTest, AShinySurfaceMirrorsTheStagesSurroundingsAlongItsReflectedSight) {
    Load(R"("CUBEREF")");
    // From the eye at (0, 3, -8) the sight to the floor is (-2, -3, 8) and reflects to (-2, 3, 8),
    // upward. The sight to the panel is (2, -2, 8), which its 45 degree lean turns to (2, -8, 2),
    // downward.
    const Color floor = SeenAt({-2, 0, 0}), panel = SeenAt({2, 1, 0});
    EXPECT_GT(floor.b, floor.g + 0.3f) << "the floor mirrors the sky";
    EXPECT_GT(panel.g, panel.b + 0.3f) << "the leaning panel mirrors the ground";
}

TEST_F(StageCubemapTest, AStageWithoutSurroundingsOfItsOwnMirrorsAClearDayNotTheLastStages) {
    Load(R"("CUBEREF")");
    Load(R"("CUBEREF")", false);
    const Color panel = SeenAt({2, 1, 0});
    // The earlier ground has green and no red, so a leftover of it would lift green well above
    // red.
    EXPECT_LT(panel.g, panel.r + 0.15f) << "no green ground of the stage before";
}

TEST_F(StageCubemapTest, ADullSurfaceMirrorsNothing) {
    Load("");
    for (const Color seen : {SeenAt({-2, 0, 0}), SeenAt({2, 1, 0})}) {
        EXPECT_LT(Abs(seen.b - seen.g), 0.05f);
        EXPECT_LT(Abs(seen.r - seen.g), 0.05f);
    }
}

TEST(CubeTextureTest, EachFaceLooksAlongItsAxisAndAwayAcrossIt) {
    // The centre of each face, and which way its texels run, by GL's layout of the faces.
    const std::array<Vector3, 6> axes{{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    for (int face = 0; face < 6; ++face) {
        // Texel 1 of 3 is the middle one: (1 + 0.5) / 3 * 2 - 1 = 0 on both axes, which leaves the
        // face's own axis. An even size would have no such texel.
        const Vector3 centre = Normalized(CubeTexture::DirectionOf(face, 1, 1, 3));
        EXPECT_THAT(centre, IsNear(axes[static_cast<std::size_t>(face)])) << face;
    }
    // Texel 0 of 3 lies at 0.5 / 3 * 2 - 1 = -2/3. As s runs toward -z, that is z = +2/3; the
    // direction is not normalized.
    EXPECT_THAT(CubeTexture::DirectionOf(0, 0, 1, 3), IsNear({1, 0, 2.0f / 3})) << "+x: s runs toward -z";
    EXPECT_THAT(CubeTexture::DirectionOf(2, 1, 0, 3), IsNear({0, 1, -2.0f / 3})) << "+y: t runs toward +z";
    EXPECT_THAT(CubeTexture::DirectionOf(4, 1, 0, 3), IsNear({0, 2.0f / 3, 1})) << "+z: t runs toward -y";
}

} // namespace
} // namespace game
