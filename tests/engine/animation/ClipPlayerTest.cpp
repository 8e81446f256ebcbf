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

} // namespace
} // namespace engine
