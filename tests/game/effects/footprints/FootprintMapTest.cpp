/*
 * Follows a step from the foot touching the footprint area to the darker mark on the drawn ground.
 * In the first fixture a foot is lowered and raised by hand, and the tests read the brightness of
 * ground points in a picture from straight above. The walking test plays the lead instead and
 * counts the painter's spriteCounter. Prints come about while the world runs, so frames must pass
 * between a move and its check.
 */
#include "engine/render/Camera.h"
#include "game/effects/footprints/FootprintMap.h"
#include "game/effects/footprints/Footprints.h"
#include "tests/support/DrawTest.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

/// Plain white ground that shows prints, seen from straight above, under the footprint area of the stages, and a foot
/// that steps in at (21, 0, 21) heading along +x.
class FootprintMapTest : public DrawTest {
public:
    FootprintMapTest() {
        LoadObjects(R"([
            {"name": "Camera", "tag": "MainCamera", "position": [21, 5, 21], "rotation": [90, 0, 0], "components": [
              {"type": "Camera", "Orthographic": true, "OrthographicSize": 0.5, "Clear": "Color", "Background": "#000000"}]},
            {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "Type": "Directional"}]},
            {"name": "Ground", "position": [21, 0, 21], "components": [{"type": "MeshRenderer", "CastShadows": false,
              "Mesh": {"shape": "quad", "size": [4, 4], "rotation": [90, 0, 0]},
              "Material": {"Keywords": ["FOOTPRINTS"], "_Rim": 0, "_Gloss": 0}}]},
            {"template": "Effects/Footprints/Area", "position": [20, 0, 20]},
            {"name": "Foot", "tag": "foot", "layer": "SnowPresser", "position": [21, 3, 21], "rotation": [0, 90, 0],
             "components": [{"type": "SphereCollider", "Radius": 0.05}, {"type": "RigidBody", "IsKinematic": true}]}])");
        RunFrames(2);
    }

    // Turns a world point into a share of the picture's width and height and then into a pixel: a
    // share of 0.5 in a picture 160 wide gives column 80. The result is the mean of red, green and
    // blue, and the point must lie within the camera's view.
    float BrightnessAt(const Image& picture, Vector3 point) const {
        const Vector3 seen = The<Camera>("Camera")->WorldToViewportPoint(point);
        const Color color = picture.At(FloorToInt(seen.x * static_cast<float>(picture.Size.Width)),
                                       FloorToInt(seen.y * static_cast<float>(picture.Size.Height)));
        return (color.r + color.g + color.b) / 3;
    }
};

TEST_F(FootprintMapTest, AStepLeavesASoleShapedPrintAlongItsHeadingAndNothingBeside) {
    const Image before = Picture();
    const float fresh = BrightnessAt(before, {21, 0, 21});
    // The bare ground has to be bright, or there would be no room for the drops of 0.1 and 0.05
    // asked for below.
    EXPECT_GT(fresh, 0.5f);
    EXPECT_NEAR(BrightnessAt(before, {21.1f, 0, 21}), fresh, 0.02f) << "no print yet";

    // The foot's sphere has a radius of 0.05, so at a height of 0.03 it dips 0.02 below the
    // ground.
    FindObject("Foot")->SetPosition({21, 0.03f, 21});
    RunFrames(3);
    FindObject("Foot")->SetPosition({21, 3, 21});
    RunFrames(2);
    EXPECT_EQ(The<DistanceMapPainter>()->spriteCounter, 1);

    const Image after = Picture();
    EXPECT_LT(BrightnessAt(after, {21, 0, 21}), fresh - 0.1f) << "the middle of the print";
    // The foot heads along +x, so 0.09 along x is still on the sole, while the same 0.09 along z
    // is beside it. The pair shows that the print is longer than it is wide and turned with the
    // foot.
    EXPECT_LT(BrightnessAt(after, {21.09f, 0, 21}), fresh - 0.05f) << "along the heading, toward the toe";
    EXPECT_NEAR(BrightnessAt(after, {21, 0, 21.09f}), fresh, 0.02f) << "across the sole, beside it";
    EXPECT_NEAR(BrightnessAt(after, {21.3f, 0, 21.3f}), fresh, 0.02f);
}

TEST_F(FootprintMapTest, TheGroundShowsNoPrintsOnceItsMapIsGone) {
    FindObject("Foot")->SetPosition({21, 0.03f, 21});
    RunFrames(3);
    const float printed = BrightnessAt(Picture(), {21, 0, 21});
    // Only the Footprints object goes. The ground keeps its FOOTPRINTS keyword, so it has to come
    // out clean with no map to read.
    DestroyImmediately(FindObject("Footprints"));
    RunFrames(1);
    EXPECT_GT(BrightnessAt(Picture(), {21, 0, 21}), printed + 0.1f) << "a stage without a map shows clean ground";
}

using FootprintWalkTest = PlayTest;

TEST_F(FootprintWalkTest, TheLeadPrintsAStepAtATimeAndBothSolesAsHeComesToRest) {
    Play(R"([{"template": "Effects/Footprints/Area", "position": [0, 0, 20]}])");
    const auto painter = The<DistanceMapPainter>();
    Stick(0, 0.5f);
    RunSeconds(1.5f);
    const int walked = painter->spriteCounter;
    EXPECT_GE(walked, 4) << "a print for each step";
    Stick(0, 0);
    ASSERT_TRUE(RunUntil([&] { return The<footCollide>()->onIdle; }, 2)) << "he comes to rest";
    // Read as soon as onIdle is seen, before the two resting prints are made; a frame later they
    // would already be in this count and the check for two more would fail.
    const int stopped = painter->spriteCounter;
    RunFrames(1);
    EXPECT_EQ(painter->spriteCounter, stopped + 2) << "both soles once more";
    RunSeconds(1);
    EXPECT_EQ(painter->spriteCounter, stopped + 2) << "and no more while he stands";
}

} // namespace
} // namespace game
