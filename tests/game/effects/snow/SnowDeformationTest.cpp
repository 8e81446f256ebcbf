#include "game/effects/snow/SnowDeformation.h"
#include "engine/render/Camera.h"
#include "engine/physics/Colliders.h"
#include "game/setpieces/snow/BrokenSnowBall.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

/// A tile of deep snow 10 units across, seen from straight above, and a block that presses snow standing beside it.
class SnowDeformationTest : public DrawTest {
public:
    explicit SnowDeformationTest(Vector3 walkerStart = {-8, 0.53f, 0}, float walkerWidth = 0.6f,
                                 std::string_view downSampling = "Off") {
        FramesPerSecond = 30;
        LoadObjects(Format(R"([
            {{"name": "Camera", "tag": "MainCamera", "position": [0, 12, 0], "rotation": [90, 0, 0],
             "components": [{{"type": "Camera", "Clear": "Color", "Background": "#000000"}}]}},
            {{"name": "Sun", "rotation": [60, 30, 0], "components": [{{"type": "Light", "Type": "Directional"}}]}},
            {{"name": "Field", "components": [
              {{"type": "MeshRenderer", "Mesh": {{"shape": "terrain", "size": [10, 10], "cell": 0.25}}, "Material": "Stages/Snow/Snow"}},
              {{"type": "SnowMeshDivide", "divisions": 0}}]}},
            {{"name": "Snow", "components": [{{"type": "SnowDeformationManager",
              "snowDefomationModule": "Effects/Snow/DeformationModule", "accuracyInMeters": 0.05, "displacement": 0.3,
              "downSampleMode": "{}", "blurIterations": 2,
              "snowShader": "Snow", "blurShader": "Hidden/SnowBlur", "normalizeShader": "Hidden/SnowNormalize",
              "snowfallShader": "Hidden/Snowfall"}}]}},
            {{"name": "Walker", "layer": "SnowPresser", "position": [{}, {}, {}], "components": [
              {{"type": "MeshRenderer", "Mesh": {{"shape": "box", "size": [{}, 1, {}]}}}},
              {{"type": "BoxCollider", "Size": [{}, 1, {}]}}, {{"type": "RigidBody", "IsKinematic": true}}]}}])",
                           downSampling, walkerStart.x, walkerStart.y, walkerStart.z, walkerWidth, walkerWidth,
                           walkerWidth, walkerWidth));
        RunFrames(1);
        Pipeline = The<SnowRenderTexturePipeline>();
    }

    /// How much of the snow's depth is pressed out at a point of the tile's ground plan.
    float PressedAt(float x, float z) {
        const Image pressed = Pipeline->blurredDepthTexture->ReadPixels();
        return pressed
            .At(FloorToInt((x + 5) / 10 * static_cast<float>(pressed.Size.Width)),
                FloorToInt((z + 5) / 10 * static_cast<float>(pressed.Size.Height)))
            .r;
    }

    Color SeenAt(Vector3 point) {
        const Ref<Camera> eye = The<Camera>("Camera");
        const Vector3 seen = eye->WorldToViewportPoint(point);
        const Image picture = Picture();
        // The camera looks down on the origin, where four pixels meet: the one beyond the nearest corner is taken, so
        // that rounding in the projection cannot pick its neighbour.
        return picture.At(RoundToInt(seen.x * static_cast<float>(picture.Size.Width)),
                          RoundToInt(seen.y * static_cast<float>(picture.Size.Height)));
    }

    /// Runs frames, drawing one in every `drawEvery`.
    void Play(int frames, int drawEvery = 1) {
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames(1);
            if (frame % drawEvery == 0) Picture();
        }
    }

    /// Walks the block along x at z = 0, from -3 to 3, over two seconds, sunk to 0.03 above the ground.
    void Walk() {
        const Ref<SceneObject> walker = FindObject("Walker");
        for (int frame = 0; frame <= 60; ++frame) {
            walker->SetPosition({-3 + 6 * static_cast<float>(frame) / 60, 0.53f, 0});
            Play(1);
        }
    }

    Ref<SnowRenderTexturePipeline> Pipeline;
};

TEST_F(SnowDeformationTest, AWalkerLeavesATrackUnderItsPathAloneThatLastsAfterItHasGone) {
    ASSERT_TRUE(Pipeline);
    EXPECT_EQ(Pipeline->resolutionX, 200);
    EXPECT_FALSE(Pipeline->objectCam->IsEnabled()) << "nobody has entered yet";
    EXPECT_LT(PressedAt(0, 0), 0.05f) << "the start picture shows untouched snow";
    const Color fresh = SeenAt({0, 0.3f, 0});

    Walk();
    EXPECT_TRUE(Pipeline->objectCam->IsEnabled());
    for (const float x : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f}) EXPECT_GT(PressedAt(x, 0), 0.8f) << x;
    for (const auto& [x, z] : {std::pair{0.0f, 2.0f}, {0.0f, -2.0f}, {-4.5f, 0.0f}, {4.5f, 0.0f}, {3.0f, 3.5f}}) {
        EXPECT_LT(PressedAt(x, z), 0.05f) << x << ", " << z << ": nothing went there";
    }
    const Color track = SeenAt({0, 0, 0}), beside = SeenAt({0, 0.3f, 2.5f});
    EXPECT_LT(track.r, beside.r - 0.05f) << "the track shows in the drawn snow";
    EXPECT_NEAR(beside.r, fresh.r, 0.03f);

    // Still, the walker changes nothing in the picture: the camera rests until it moves again.
    Play(3);
    EXPECT_FALSE(Pipeline->objectCam->IsEnabled()) << "the walker stands still";
    FindObject("Walker")->SetPosition({2, 0.53f, -3});
    Play(1);
    EXPECT_GT(PressedAt(2, -3), 0.8f) << "a step after the camera rested";
    EXPECT_GT(PressedAt(0, 0), 0.8f);

    DestroyImmediately(FindObject("Walker"));
    Play(60 * 30, 10);
    EXPECT_FALSE(Pipeline->objectCam->IsEnabled()) << "nothing is left to press the tile";
    EXPECT_GT(PressedAt(0, 0), 0.8f) << "a minute later";
    EXPECT_LT(SeenAt({0, 0, 0}).r, beside.r - 0.05f);
}

TEST_F(SnowDeformationTest, TheWatchedBoxCoversTheTileFromItsGroundToTheTopOfTheSnow) {
    // A flat tile 10 units across under 0.3 of snow.
    const Ref<BoxCollider> box = The<SDMControl>()->boxCollider;
    ASSERT_TRUE(box);
    EXPECT_THAT(box->Size(), IsNear({10, 0.3f, 10}, 1e-3f));
    EXPECT_THAT(box->Center(), IsNear({0, 0.15f, 0}, 1e-3f));
}

TEST_F(SnowDeformationTest, FreshSnowTakesTheSnowsColourAndATrackTheGroundsAndTheirPictures) {
    Walk();
    Pipeline->snowMat->SetColor("_SnowColor", {1, 0.3f, 0.3f});
    Pipeline->snowMat->SetColor("_GroundColor", {0.3f, 1, 0.3f});
    const Color fresh = SeenAt({0, 0.3f, 2.5f}), track = SeenAt({0, 0, 0});
    EXPECT_GT(fresh.r, fresh.g + 0.2f);
    EXPECT_GT(track.g, track.r + 0.2f);

    // A picture of the snow's colour multiplies it.
    Pipeline->snowMat->SetTexture("_SnowTex", std::make_shared<Texture>(Image({1, 1}, Color{0, 0, 1})));
    EXPECT_LT(SeenAt({0, 0.3f, 2.5f}).r, 0.1f);
}

/// The block stands with its foot at this height above the ground, or sunk below it.
class SnowAtTheStartTest : public SnowDeformationTest, public testing::WithParamInterface<float> {
public:
    SnowAtTheStartTest() : SnowDeformationTest({2, 0.5f + GetParam(), -1}) {}
};

// What reaches below the ground, such as a ball a little larger than its collider, presses the snow to the ground.
INSTANTIATE_TEST_SUITE_P(, SnowAtTheStartTest, testing::Values(0.03f, -0.02f, -0.2f));

TEST_P(SnowAtTheStartTest, WhatStandsInTheSnowAsTheSceneStartsIsPressedInItsFirstPicture) {
    // The ground is drawn before the passes read it: read first, the whole tile would show pressed.
    EXPECT_GT(PressedAt(2, -1), 0.8f);
    EXPECT_LT(PressedAt(-2, 2), 0.05f);
    EXPECT_LT(PressedAt(2, 1), 0.05f);
}

/// Solid ground under the tile, which carries what crosses it.
class SnowOnGroundTest : public SnowDeformationTest {
public:
    SnowOnGroundTest() {
        Spawn(R"({"position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "Size": [30, 1, 30]}]})");
    }
};

TEST_F(SnowOnGroundTest, ARollingSnowballAndAStandingEnemyPressTheSnow) {
    Spawn(R"({"template": "DefaultPrefabs/Objects/Common/BrokenSnowBall", "position": [-4, 1.3, -2],
              "components": [{"type": "RigidBody", "Velocity": [4, 0, 0]}]})");
    Spawn(R"({"template": "DefaultPrefabs/Enemies/eGunner", "position": [2, 0.05, 3]})");
    Play(45);
    const Vector3 ball = FindComponent<BrokenSnowBall>()->Position();
    EXPECT_GT(PressedAt(ball.x, ball.z), 0.7f) << "under the ball";
    // Its round side passes over the furrow after its foot: that must not fill the furrow in again.
    for (const float x : {-3.0f, -2.0f, -1.0f}) EXPECT_GT(PressedAt(x, ball.z), 0.7f) << "behind the ball, at " << x;
    EXPECT_LT(PressedAt(ball.x, ball.z + 1.5f), 0.05f) << "beside it";
    EXPECT_GT(PressedAt(2, 3), 0.5f) << "under the enemy";
    EXPECT_LT(PressedAt(2, 4.5f), 0.05f);
}

TEST_F(SnowOnGroundTest, ABallAtRestPressesABowlAsRoundAndDeepAsItsOwnShape) {
    // Seen from the snow's cameras, whose far plane is near, the ball stands deep in fog: it is still drawn whole.
    Spawn(R"({"template": "DefaultPrefabs/Objects/Common/BrokenSnowBall", "position": [-3, 1.3, -2]})");
    Play(2);
    EXPECT_GT(PressedAt(-3, -2), 0.95f) << "under its foot";
    // Half a unit out, the presser's surface stands 0.08 to 0.1 above the ground: a third of the depth or less.
    for (const auto& [x, z] : {std::pair{-3.5f, -2.0f}, {-2.5f, -2.0f}, {-3.0f, -2.5f}, {-3.0f, -1.5f}}) {
        EXPECT_NEAR(PressedAt(x, z), 0.7f, 0.07f) << x << ", " << z;
    }
    EXPECT_LT(PressedAt(-3, -0.9f), 0.05f) << "beyond its reach";
}

/// A pole two texels thick stands in the snow from the start.
class SnowUnderAPoleTest : public SnowDeformationTest, public testing::WithParamInterface<const char*> {
public:
    SnowUnderAPoleTest() : SnowDeformationTest({1.05f, 0.51f, 1.05f}, 0.1f, GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, SnowUnderAPoleTest, testing::Values("Off", "Quarter"));

TEST_P(SnowUnderAPoleTest, TheBlurSoftensTheRimOfANarrowTrackButLeavesItsBedAsDeep) {
    // Averaged, the bed would come out at about a third of the press, and at a tenth at a quarter of the size.
    EXPECT_GT(PressedAt(1.05f, 1.05f), 0.6f);
    EXPECT_LT(PressedAt(1.05f, 2.5f), 0.05f);
    EXPECT_LT(PressedAt(-1, 1.05f), 0.05f);
}

} // namespace
} // namespace game
