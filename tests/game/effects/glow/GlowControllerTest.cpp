/*
 * Moves a pointer onto a block and away again, and follows both the glow colour held by
 * GlowObjectCmd and the red that shows beside the block in the picture. The block's component
 * switches the camera's GlowController on, and the controller goes off when the block is gone.
 * GlowObjectCmd is enabled only while its colour is changing, so its enabled state tells whether a
 * fade is under way.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/effects/glow/GlowController.h"
#include "game/effects/glow/GlowObjectCmd.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

/// A grey block that glows red while the pointer is over it, in front of a camera that lays the glow on.
class GlowControllerTest : public DrawTest {
public:
    // The controller starts disabled in the stage, so finding it enabled later shows that the
    // block did it.
    GlowControllerTest() {
        LoadObjects(R"([
            {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -6], "components": [
              {"type": "Camera", "Clear": "Color", "Background": "#000000"}, {"type": "GlowController", "Enabled": false}]},
            {"name": "Block", "components": [{"type": "BoxCollider", "Size": [1, 1, 1]},
              {"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [1, 1, 1]}, "Material": {"Shader": "Unlit", "_Color": "#404040"}},
              {"type": "GlowObjectCmd", "GlowColor": "#FF0000", "LerpFactor": 8}]}])");
        RunFrames(1);
    }

    /// How red the picture is just beside the block's right edge.
    float RedBeside() {
        // The block's right edge is at x = 0.5 and its near face at z = -0.5, so this point lies
        // 0.12 outside it, over the black background. Red found here comes from the glow and not
        // from the block's grey.
        const Vector3 seen = The<Camera>("Camera")->WorldToViewportPoint({0.62f, 0, -0.5f});
        const Image picture = Picture();
        return picture.At(FloorToInt(seen.x * static_cast<float>(picture.Size.Width)),
                          FloorToInt(seen.y * static_cast<float>(picture.Size.Height))).r;
    }
};

TEST_F(GlowControllerTest, APointerOverTheObjectFadesItsGlowInAndLeavingFadesItOut) {
    const auto glowing = The<GlowObjectCmd>();
    ASSERT_EQ(The<GlowController>()->GlowObjects.Count(), 1);
    EXPECT_TRUE(The<GlowController>()->IsEnabled()) << "switched on by the block";
    EXPECT_LT(RedBeside(), 0.02f);
    EXPECT_FALSE(glowing->IsEnabled()) << "nothing to fade";

    Service<Input>().Touch(0, {0.5f, 0.5f});
    RunFrames(3);
    EXPECT_TRUE(glowing->IsEnabled());
    EXPECT_GT(glowing->Current().r, 0.05f);
    EXPECT_LT(glowing->Current().r, 0.9f) << "fading, not there at once";
    RunSeconds(2);
    EXPECT_FALSE(glowing->IsEnabled()) << "the colour is reached";
    // The comparison is exact, so the fade must end on the target colour itself and not merely
    // close to it.
    EXPECT_EQ(glowing->Current(), (Color{1, 0, 0}));
    EXPECT_GT(RedBeside(), 0.1f) << "a red glow round the block";

    Service<Input>().Touch(0, {0.05f, 0.05f});
    RunSeconds(2);
    EXPECT_EQ(glowing->Current(), Color::Black);
    EXPECT_LT(RedBeside(), 0.02f);
    EXPECT_FALSE(glowing->IsEnabled());

    DestroyImmediately(FindObject("Block"));
    RunFrames(1);
    EXPECT_FALSE(The<GlowController>()->IsEnabled()) << "nothing left to glow";
}

} // namespace
} // namespace game
