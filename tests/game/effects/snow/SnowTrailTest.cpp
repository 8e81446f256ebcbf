#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/effects/snow/SnowDeformation.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

/// The gate's trail camera over the first units of the outpost's road, and a sole that crosses it along x at z = 12.
class SnowTrailTest : public DrawTest {
public:
    SnowTrailTest() {
        LoadObjects(R"([
            {"name": "Camera", "tag": "MainCamera", "position": [0, 5, -10], "components": [{"type": "Camera"}]},
            {"template": "Stages/Snow/Outpost/TrailMonitor"},
            {"name": "Sole", "layer": "SnowPresser", "position": [-6, 0, 12], "components": [{"type": "MeshRenderer",
              "Mesh": {"shape": "cylinder", "radius": 0.3, "height": 0.04}}]}])");
        RunFrames(1);
        Eye = The<Camera>("Trail monitor/Eye");
    }

    /// How dark the gathered picture is over a point of the road, 0 for fresh snow.
    float TrodAt(float x, float z) {
        const Image picture = Eye->Target->ReadPixels();
        const Vector3 seen = Eye->WorldToViewportPoint({x, 0, z});
        const Color color = picture.At(FloorToInt(seen.x * static_cast<float>(picture.Size.Width)),
                                       FloorToInt(seen.y * static_cast<float>(picture.Size.Height)));
        return 1 - (color.r + color.g + color.b) / 3;
    }

    Ref<Camera> Eye;
};

TEST_F(SnowTrailTest, WhatPressesTheSnowLeavesATrailThatTheSnowFillsInAgain) {
    ASSERT_TRUE(Eye->Target) << "the camera gathers into a picture of its own";

    const Ref<SceneObject> sole = FindObject("Sole");
    for (int frame = 0; frame <= 30; ++frame) {
        sole->SetPosition({-6 + 12 * static_cast<float>(frame) / 30, 0, 12});
        RunFrames(1);
        Picture();
    }
    for (const float x : {-4.0f, 0.0f, 4.0f}) EXPECT_GT(TrodAt(x, 12), 0.3f) << x << ": along the way it went";
    EXPECT_LT(TrodAt(0, 16), 0.05f) << "beside it";
    const float behind = TrodAt(-4, 12);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        Picture();
    }
    EXPECT_LT(TrodAt(-4, 12), behind * 0.6f) << "filling in";
    EXPECT_GT(TrodAt(6, 12), 0.3f) << "where it stands";
}

} // namespace
} // namespace game
