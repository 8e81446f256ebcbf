#include "game/objects/events/ObjectSignalDestroyer.h"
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

TEST_F(CopperLineTest, TheStationRunsFromTheStartToTheGoalAheadOfEachPassengerTrainsCharge) {
    ASSERT_TRUE(BeginIn("nzx_a_vk"));
    List<Ref<Train>> trains;
    for (const char* name : {"normal_train02", "normal_train01", "normal_train03"}) {
        trains.push_back(FindObject(name)->GetComponent<Train>());
    }
    Pilot pilot(*this);
    pilot.RunTo({0, 0, 30});
    EXPECT_TRUE(trains[0]->StartProgress);
    pilot.RunThrough({{0, 0, 160}, {0, 0, 250}, {0, 0, 380}, {0, 0, 470}, {0, 0, 600}});
    pilot.RunUntilState({0, 0, 705}, "Result");
    ASSERT_TRUE(pilot.Outcome());
    for (const Ref<Train>& train : trains) EXPECT_FALSE(train && train->Bombed);
    EXPECT_FALSE(FindObject("common_object_event01")) << "the switch took the charge away";
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    SaveAndReplay("nzx_a_vk", "nzx_a_vk");
}

TEST_F(CopperLineTest, ATrainThatReachesItsChargeFirstBlowsUpAndTheStretchIsRunAgainOnce) {
    ASSERT_TRUE(BeginIn("nzx_a_vk"));
    const int lives = Lives();
    const Ref<Train> train = FindObject("normal_train02")->GetComponent<Train>();
    ASSERT_TRUE(Pilot(*this).RunTo({0, 0, 12}, 1).Outcome()); // past the trip that starts it, and no farther
    Stick(0, 0);
    ASSERT_TRUE(RunUntil([&] { return train->Bombed; }, 12));
    EXPECT_GT(train->Position().z, 160);
    EXPECT_TRUE(FindObject("nzx_door01")->GetComponent<ObjectSignalDestroyer>()); // the boom still bars the road
    ASSERT_TRUE(RunUntil([&] { return !train; }, 6) && RunUntilStage("nzx_a_vk"));
    EXPECT_EQ(Lives(), lives - 1);
    RunSeconds(5);
    EXPECT_EQ(Lives(), lives - 1) << "once";
    EXPECT_FALSE(FindObject("normal_train02")->GetComponent<Train>()->Bombed);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CopperLineTest, TheProvingGroundHasAnArchwayToTheStation) {
    ASSERT_TRUE(BeginIn("test_a_vk"));
    const Vector3 portal = FindObject("ToStation")->Position();
    Teleport(portal - Vector3{0, 0, 6});
    ASSERT_TRUE(Pilot(*this).RunTo(portal + Vector3{0, 0, 3}, 1).Outcome());
    EXPECT_TRUE(RunUntilStage("nzx_a_vk"));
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

} // namespace
} // namespace game
