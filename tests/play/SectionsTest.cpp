#include "game/setpieces/waterbase/Glass.h"
#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

using SectionsTest = PlaythroughTest;

TEST_F(SectionsTest, TheWaterWorksRunsFromTheStartToTheGoal) {
    ASSERT_TRUE(BeginIn("uxe_b_vk"));
    Pilot pilot(*this);
    pilot.RunTo({0, 0, 92}).RunTo({0, 0, 200}).RunTo({0, 0, 266}).RunUntilState({0, 0, 300}, "Ground");
    pilot.RunTo({-2, 0, 340}).RunUntilState({0, 0, 440}, "Result");
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_TRUE(FindComponent<Uxe_Glass>()); // the panels stand
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    SaveAndReplay("uxe_b_vk", "uxe_b_vk");
}

} // namespace
} // namespace game
