/*
 * Checks the Pilot itself: that a played route replays from its recording to the same end, and
 * that a failure names the right leg.
 */
#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

using PilotTest = PlaythroughTest;

TEST_F(PilotTest, ItsRecordingReplaysToTheSameEnd) {
    Scenes().LoadNow("Splash");
    ASSERT_TRUE(OpenMainMenu() && ChooseTestStage());
    Pilot pilot(*this);
    pilot.JumpTo({0, 0, 6}).RunThrough({{0, 0, 30}, {7, 0, 125}}).RunUntilState(Pilot::PlaceOf("GoalRing"), "Result");
    ASSERT_TRUE(pilot.Outcome());
    ASSERT_TRUE(ReturnToMenu());
    SaveAndReplay("test");
}

TEST_F(PilotTest, SaysWhereItGotStuck) {
    // The wall at z 20 lets the first leg reach 10 and stops the second. The third must leave the
    // message alone.
    Play(
        R"([{"layer": "PlayerCollision", "position": [0, 0, 20], "components": [{"type": "BoxCollider", "Size": [99, 99, 1]}]}])");
    const auto outcome = Pilot(*this).RunTo({0, 0, 10}).RunTo({0, 0, 30}).RunTo({0, 0, 0}).Outcome();
    EXPECT_THAT(outcome.message(), testing::HasSubstr("Stuck in leg 2, running to (0.0, 0.0, 30.0)"));
}

} // namespace
} // namespace game
