#include "engine/animation/ClipPlayer.h"

#include "tests/engine/animation/AnimationTest.h"
#include "tests/support/Allocations.h"

namespace engine {
namespace {

using ClipPlayerTest = AnimationTest;

TEST_F(ClipPlayerTest, PlaysOnceHoldsItsEndAndReplaysFromTheSameRest) {
    SpawnFigure(R"({"type": "ClipPlayer", "PlayOnEnable": true, "Clip": {"length": 1, "ease": "linear",
        "keys": [{}, {"Hips.position": [0, 2, 0]}], "events": [[0, "Step", 0], [1, "Step", 1]]}})");
    const auto player = Figure->GetComponent<ClipPlayer>();
    RunSeconds(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(PlaceOf("Hips"), IsNear({0, 3, 0}));

    player->Play();
    RunSeconds(0.5f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_THAT(PlaceOf("Hips"), IsNear({0, 2, 0}, 0.01f));
    EXPECT_THAT(Witness->Steps, testing::ElementsAre(0, 1, 0));
}

TEST_F(ClipPlayerTest, WarnsOnceOfAMissingJointAndPlaysTheRest) {
    SpawnFigure(R"({"type": "ClipPlayer", "PlayOnEnable": true, "Clip": {"pose": {"Tail": 5, "Head": 20}}})");
    RunFrames(5);
    EXPECT_THAT(Logged.Warnings, testing::ElementsAre(testing::HasSubstr("Tail")));
    EXPECT_THAT(AnglesOf("Head"), IsNear({20, 0, 0}, 0.01f));
}

// Stage events start clips in play; their targets are found then, with room made while loading.
TEST_F(ClipPlayerTest, AClipThatFirstPlaysLongAfterLoadingTakesItsRestThenAndAllocatesNothing) {
    SpawnFigure(R"({"type": "ClipPlayer", "Clip": {"length": 1, "keys": [{}, {"Hips.position": [0, 2, 0]}]}})");
    const auto player = Figure->GetComponent<ClipPlayer>();
    RunSeconds(1);
    Figure->FindDescendant("Hips")->SetLocalPosition({0, 3, 0});
    const auto play = [&] {
        player->Play();
        RunSeconds(2);
    };
    EXPECT_EQ(CountAllocations(play), 0);
    EXPECT_THAT(PlaceOf("Hips"), IsNear({0, 5, 0}));
}

// Players of one clip share the pose of each moment: those that began together and those that did not.
TEST_F(ClipPlayerTest, PlayersOfOneClipKeepTheirOwnPlaceInItWhetherInStepOrNot) {
    constexpr int Pairs = 6;                                       // more moments than are shared at once
    const Asset<Template> spinner = Load<Template>("Models/Ring"); // a turn about y in 1.8 seconds
    std::vector<Ref<SceneObject>> rings;
    for (int pair = 0; pair < Pairs; ++pair) {
        rings.push_back(Instantiate(spinner));
        rings.push_back(Instantiate(spinner));
        RunFrames(pair + 1);
    }
    for (int index = 0; index < Pairs * 2; ++index) {
        const int pair = index / 2, framesPlayed = (Pairs - pair) * (Pairs + pair + 1) / 2;
        const float turned = Repeat(360 * static_cast<float>(framesPlayed) * DeltaTime() / 1.8f, 360);
        EXPECT_NEAR(DeltaAngle(EulerAngles(rings[index]->LocalRotation()).y, turned), 0, 0.01f) << index;
    }
}

} // namespace
} // namespace engine
