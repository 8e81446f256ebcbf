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

TEST_F(CopperLineTest, AFallOffAnyEdgeOfTheYardsIsADeath) {
    for (const Vector3 beyond : {Vector3{45, 2, 100}, Vector3{-45, 2, 330}, Vector3{0, 2, -25}, Vector3{0, 2, 475}}) {
        ASSERT_TRUE(BeginIn("nzx_b_vk"));
        const int lives = Lives();
        const Ref<PlayerBase> faller = Player();
        Teleport(beyond);
        EXPECT_TRUE(RunUntil([&] { return Player().IsDead; }, 4)) << beyond.z;
        EXPECT_GT(Player().Position().y, -40) << beyond.z;
        EXPECT_TRUE(RunUntil([&] { return !faller; }, 6) && RunUntilStage("nzx_b_vk"));
        EXPECT_EQ(Lives(), lives - 1) << beyond.z;
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CopperLineTest, ThePassengerTrainBlowsUpUnderWhoeverStepsOntoItsLineAndCostsOneLife) {
    ASSERT_TRUE(BeginIn("nzx_b_vk"));
    const int lives = Lives();
    const Ref<Train> train = FindObject("normal_train02")->GetComponent<Train>();
    Pilot pilot(*this);
    pilot.RunTo({0, 0, 30});
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_TRUE(train->StartProgress);
    EXPECT_GT(train->SplineSpeed, 5);
    pilot.RunUntil({5, 0, 75}, [&] { return train->Bombed; });
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_FALSE(train->StartProgress);
    EXPECT_TRUE(train->Renderers[1]->IsActiveSelf()); // the wreck
    ASSERT_TRUE(RunUntil([&] { return !train; }, 6) && RunUntilStage("nzx_b_vk"));
    EXPECT_EQ(Lives(), lives - 1);
    const Ref<Train> again = FindObject("normal_train02")->GetComponent<Train>();
    RunSeconds(4);
    EXPECT_TRUE(again && !again->Bombed);
    EXPECT_EQ(Lives(), lives - 1) << "the section restarts once";
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
