#include "game/core/story/GameData.h"
#include "game/objects/events/ObjectSignalDestroyer.h"
#include "game/setpieces/trains/Trains.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

class CopperLineRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    /// From the station's start to the goal in the yards.
    testing::AssertionResult PlayTheStage() {
        RunTheStation();
        if (auto reached = OnInto(Auto, "nzx_b_vk"); !reached) return reached;
        RunTheYards();
        return Auto.Outcome();
    }

    /// Along the station's road to each switch ahead of its passenger train, and through the far gate.
    void RunTheStation() {
        Auto.RunTo({0, 0, 30}).RunThrough({{0, 0, 160}, {0, 0, 250}, {0, 0, 380}, {0, 0, 470}, {0, 0, 600}});
        Auto.RunTo({0, 0, 705});
    }

    /// Along the yards beside the villain's train, over the gorge, to the goal.
    void RunTheYards() {
        Auto.RunTo({0, 0, 30}).RunThrough({{0, 0, 100}, {0, 0, 180}, {0, 0, 222}, {0, 0, 310}});
        Auto.RunUntilState({0, 0, 435}, "Result");
    }

    static List<Ref<Train>> PassengerTrains() {
        List<Ref<Train>> trains;
        for (const char* name : {"normal_train02", "normal_train01", "normal_train03"}) {
            trains.push_back(FindObject(name)->GetComponent<Train>());
        }
        return trains;
    }

    Pilot Auto{*this};
};

using CopperLineTest = RouteTest<CopperLineRoute>;
const bool Registered = RegisterStageRoute<CopperLineRoute>("nzx_vk");

TEST_F(CopperLineTest, TheStationAndTheYardsEarnRankSAndTheMedal) {
    ASSERT_TRUE(BeginIn("nzx_a_vk"));
    ASSERT_TRUE(PlayTheStage());
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    EXPECT_EQ(Rank, 0) << TotalScore;
    EXPECT_TRUE(SawGoldMedal);
    EXPECT_TRUE(GameData::Instance()->Varko.HasFlag("nzx_vk"));
    SaveAndReplay("nzx_a_vk", "nzx_a_vk");
}

TEST_F(CopperLineTest, TheStationRunsAheadOfEachPassengerTrainsChargeAndOnIntoTheYards) {
    ASSERT_TRUE(BeginIn("nzx_a_vk"));
    const List<Ref<Train>> trains = PassengerTrains();
    Auto.RunTo({0, 0, 30});
    EXPECT_TRUE(trains[0]->StartProgress);
    RunTheStation();
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_FALSE(FindObject("common_object_event01")) << "the switch took the charge away";
    for (const Ref<Train>& train : trains) EXPECT_FALSE(train && train->Bombed);
    EXPECT_TRUE(RunUntilStage("nzx_b_vk"));
    EXPECT_TRUE(TakeErrors().empty());
}

// The yards alone, as the proving ground's archway and a restart from them would play them.
TEST_F(CopperLineTest, TheYardsRunFromTheStartToTheGoalBesideTheTrains) {
    ASSERT_TRUE(BeginIn("nzx_b_vk"));
    const Ref<Gorvtrain> villain = FindObject("gorvik_train02")->GetComponent<Gorvtrain>();
    const Ref<Freight> goods = FindObject("freight_train04")->GetComponent<Freight>();
    RunTheYards();
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(goods->Progress, 0) << "set off";
    EXPECT_FALSE(goods->StartProgress) << "halted on its cue";
    EXPECT_TRUE(villain->JointedCargos.empty()); // all four bomb cars dropped
    EXPECT_GT(villain->Progress, 0.3f);
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    SaveAndReplay("nzx_b_vk", "nzx_b_vk");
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
