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

TEST_F(SectionsTest, TheWildsRunFromTheStartToTheGoal) {
    ASSERT_TRUE(BeginIn("zlw_a_vk"));
    Pilot pilot(*this);
    const auto inLotus = [&] { return Player().StateMachine->Current().MethodName == "StateLotus"; };
    pilot.RunTo({0, 0, 26}).RunUntil({0, 0, 34}, inLotus);
    pilot.Await([&] { return Velocity().y > 5; }).Land({0, 10, 52}).RunTo({0, 10, 71});
    pilot.JumpTo({0, 10, 82}).JumpTo({0, 10, 90}).RunTo({0, 10, 100}).RunUntil({0, 10, 117}, [&] { return State() == "Hold"; });
    pilot.Await([&] { return State() != "Hold"; }).Land({0, 0, 222}).RunUntilState({0, 0, 275}, "Result");
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    SaveAndReplay("zlw_a_vk", "zlw_a_vk");
}

} // namespace
} // namespace game
