#include "game/setpieces/trains/Trains.h"
#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

using CopperLineTest = PlaythroughTest;

TEST_F(CopperLineTest, TheYardsRunFromTheStartToTheGoalBesideTheTrains) {
    ASSERT_TRUE(BeginIn("nzx_b_vk"));
    const Ref<Gorvtrain> villain = FindObject("gorvik_train02")->GetComponent<Gorvtrain>();
    const Ref<Freight> goods = FindObject("freight_train04")->GetComponent<Freight>();
    Pilot pilot(*this);
    pilot.RunTo({0, 0, 30});
    EXPECT_TRUE(villain->StartProgress && goods->StartProgress);
    pilot.RunThrough({{0, 0, 100}, {0, 0, 180}, {0, 0, 222}, {0, 0, 310}});
    EXPECT_FALSE(goods->StartProgress); // halted on its cue
    pilot.RunUntilState({0, 0, 435}, "Result");
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_TRUE(villain->JointedCargos.empty()); // all four bomb cars dropped
    EXPECT_GT(villain->Progress, 0.3f);
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    SaveAndReplay("nzx_b_vk", "nzx_b_vk");
}

} // namespace
} // namespace game
