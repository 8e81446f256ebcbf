#include "game/core/story/GameData.h"
#include "game/objects/events/ObjectSignalDestroyer.h"
#include "game/setpieces/trains/Trains.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

/// The line's road runs along +z through both sections: a distance along it is z + 1000.
constexpr float RoadStart = -1000;

Vector3 At(float z, float x = 0, float y = 0) { return {x, y, z}; }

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

    /// Through the concourse, and along the station's road to each switch ahead of its passenger train and through the
    /// far gate.
    void RunTheStation() {
        RunTheConcourse();
        RunTheStretches();
    }

    /// The concourse by its low way: the squad under the hall, the lancer, the fliers over the first cutting, the squad
    /// on the middle slab and the stinger beyond it; then the spring onto the parked wagons, the gunner on their roofs,
    /// the rail from their end over the second cutting, and the squad and the robots before the yard.
    void RunTheConcourse() {
        Along(-800, -735).Fight(At(-720), 14);
        Along(-712, -625, 3).Fight(At(-610, 3), 10);
        Along(-600, -576).HomingChain(3, At(-543, 0, 3)).Land(At(-528));
        Along(-528, -495).Fight(At(-480, 2), 14);
        Along(-470, -452, -3).Fight(At(-440, -4), 8);
        Along(-436, -420).RunUntil(At(-400), [&] { return State() == "Spring"; });
        Auto.Land(At(-394, 0, 3.2f)).Fight(At(-360, 0, 3.2f), 8);
        Along(-356, -334).JumpTo(At(-322, 0, 4));
        Along(-322, -262);
        Along(-262, -225).Fight(At(-210), 14);
        Along(-200, -152).Fight(At(-140, 4), 10);
        Along(-136, -102).Fight(At(-90, -3), 10);
        Along(-86, -2);
    }

    /// The three stretches, each ahead of its passenger train to its switch, then the depot, and through the far gate.
    void RunTheStretches() {
        RunTheStretches(true);
        RunTheDepot();
    }

    /// By the high lines: the spring onto the parked wagons, the gunner on their roofs and the rail from their end; the
    /// fliers over the trench; the left siding rail, and the change to the right one before its buffer stop. By the low
    /// ones: the stinger and the spikes beside the wagons; the signal rail over the trench, and the jump over its break;
    /// the lane beside the sidings, past the stinger and the spikes.
    void RunTheStretches(bool high) {
        if (high) {
            Along(-2, 22).RunUntil(At(34), [&] { return State() == "Spring"; });
            Auto.Land(At(56, 0, 3.2f)).Fight(At(84, 0, 3.2f), 8);
            Along(90, 106).JumpTo(At(120, 0, 4)).Follow(Road, 1120, 1150);
            Along(150, 285).HomingChain(3, At(309, 0, 3)).Land(At(322));
            Along(322, 466, -2.5f).JumpTo(At(482, -2.5f, 1.3f));
            Along(482, 508, -2.5f).JumpTo(At(520, 2.5f, 1.3f));
            Along(520, 600, 2.5f);
            return;
        }
        Along(-2, 56, -5).Fight(At(70, -5), 8);
        Along(74, 98, -4.2f).Follow(Road, 1100, 1150, -5.6f);
        Along(150, 260, -5).RunUntil(At(274, -5), [&] { return State() == "Spring"; });
        Auto.Land(At(284, -5, 5.5f));
        Along(284, 310, -5).JumpTo(At(330, -5, 5.8f));
        Along(330, 380, -5);
        Along(380, 488, -6).Fight(At(500, -6), 8);
        Along(504, 514, -5).Follow(Road, 1516, 1530, -4.4f).Follow(Road, 1532, 1554, -6.4f).Follow(Road, 1556, 1600);
    }

    /// The depot by its low way: the squad among the docks, the fliers over the loading cut, the buster, the gunners and
    /// the stinger, and the gate.
    void RunTheDepot() {
        Along(600, 715).Fight(At(730), 14);
        Along(740, 788).HomingChain(3, At(817, 0, 3)).Land(At(830));
        Along(830, 865).Fight(At(880), 10);
        Along(885, 912).Fight(At(925), 10);
        Along(930, 952).Fight(At(965), 10);
        Auto.RunTo(At(1006));
    }

    /// Keeps `x` along the road from `z0` to `z1`.
    Pilot& Along(float z0, float z1, float x = 0) { return Auto.Follow(Road, z0 - RoadStart, z1 - RoadStart, x); }

    /// Through the engine sheds, along the yards beside the villain's train past the gunners, over the gorge past the
    /// lancer and the squad, and on through the far yards to the goal.
    void RunTheYards() {
        RunTheSheds();
        Auto.RunTo({0, 0, 30}).RunTo({0, 0, 92}).Fight(At(110), 10).RunThrough({{0, 0, 180}, {0, 0, 222}});
        Auto.Fight(At(260), 10).RunTo({0, 0, 328}).Fight(At(345), 14).RunTo({0, 0, 400});
        RunTheFarYards();
    }

    /// The sheds by their low way: the squad, the fliers over the ash pit, the gunners and the stinger.
    void RunTheSheds() {
        Along(-320, -285).Fight(At(-270), 14);
        Along(-260, -216).HomingChain(3, At(-183, 0, 3)).Land(At(-170));
        Along(-170, -135).Fight(At(-120), 10);
        Along(-110, -84).Fight(At(-70), 10);
        Along(-66, -10);
    }

    /// The far yards by their low ways: along the fliers over the river's cut, past the squad and the robots beside the
    /// parked wagons, along the fliers over the trench, past the signal box's two squads and its robots, along the
    /// fliers over the bridge's break, and past the last squad and robots to the goal.
    void RunTheFarYards() {
        Along(400, 452, -1).HomingChain(6, At(503, -1, 3)).Land(At(520, -1));
        Along(520, 545).Fight(At(560), 14);
        Along(570, 625, 6).Fight(At(640, 6), 10);
        Along(645, 688, 5).Fight(At(700, 5), 10);
        Along(705, 748).HomingChain(3, At(778, 0, 3)).Land(At(790));
        Along(790, 815).Fight(At(830), 14);
        Along(840, 885, 2).Fight(At(900, 2), 14);
        Along(910, 970, 3).Fight(At(985, 4), 10);
        Along(990, 1000, -2).Fight(At(1010, -2), 10);
        Along(1015, 1046).HomingChain(3, At(1072, 0, 3)).Land(At(1080));
        Along(1080, 1125).Fight(At(1140), 14);
        Along(1150, 1188, -4).Fight(At(1200, -4), 10);
        Along(1205, 1228, 4).Fight(At(1240, 4), 10);
        Auto.RunUntilState(At(1310), "Result");
    }

    static List<Ref<Train>> PassengerTrains() {
        List<Ref<Train>> trains;
        for (const char* name : {"normal_train02", "normal_train01", "normal_train03"}) {
            trains.push_back(FindObject(name)->GetComponent<Train>());
        }
        return trains;
    }

    const Track Road = Pilot::TrackAt("Stages/Trains/Tracks/Road");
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
    RunTheConcourse();
    Auto.RunTo({0, 0, 12});
    EXPECT_TRUE(trains[0]->StartProgress);
    RunTheStretches();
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

// The concourse's other ways: the spring up to the gallery, which carries the lead over the first cutting above the
// fliers, and the low way beside the parked wagons, over the second cutting along its own line of fliers.
TEST_F(CopperLineTest, TheConcourseHasAGalleryOverTheFirstCuttingAndALowWayBesideTheWagons) {
    ASSERT_TRUE(BeginIn("nzx_a_vk"));
    const int lives = Lives();
    Teleport(At(-740, -6));
    Along(-740, -700, -6).RunUntil(At(-686, -6), [&] { return State() == "Spring"; });
    Auto.Land(At(-676, -6, 5.5f)).Fight(At(-640, -6, 5.5f), 6);
    Along(-636, -560, -6);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, 5) << "on the gallery over the cutting";
    Along(-560, -440, -6).Land(At(-420));
    Along(-420, -400, -6);
    ASSERT_TRUE(Auto.Outcome());

    Teleport(At(-380, 6));
    Along(-380, -318, 6).HomingChain(3, At(-283, 6, 3)).Land(At(-268, 6));
    Along(-268, -240, 6);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, -1);
    EXPECT_EQ(Lives(), lives);
    EXPECT_TRUE(TakeErrors().empty());
}

// The stretches' other ways: beside the parked wagons, along the signal rail over the trench, and in the lane beside the
// sidings, each still ahead of its train.
TEST_F(CopperLineTest, EachStretchHasAnotherWayThatAlsoBeatsItsTrain) {
    ASSERT_TRUE(BeginIn("nzx_a_vk"));
    const int lives = Lives();
    const List<Ref<Train>> trains = PassengerTrains();
    Teleport(At(-10));
    RunTheStretches(false);
    ASSERT_TRUE(Auto.Outcome());
    for (const Ref<Train>& train : trains) EXPECT_FALSE(train && train->Bombed);
    EXPECT_EQ(Lives(), lives);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CopperLineTest, AFallIntoTheTrenchAcrossTheRoadIsADeath) {
    ASSERT_TRUE(BeginIn("nzx_a_vk"));
    const int lives = Lives();
    const Ref<PlayerBase> faller = Player();
    Teleport(At(302, 0, 2));
    EXPECT_TRUE(RunUntil([&] { return Player().IsDead; }, 4));
    EXPECT_TRUE(RunUntil([&] { return !faller; }, 6) && RunUntilStage("nzx_a_vk"));
    EXPECT_EQ(Lives(), lives - 1);
}

// The depot's high way: the spring beside the docks to the rail on the crane's jib, over the loading cut.
TEST_F(CopperLineTest, TheDepotsCraneCarriesARailOverTheLoadingCut) {
    ASSERT_TRUE(BeginIn("nzx_a_vk"));
    const int lives = Lives();
    Teleport(At(745, -4));
    Along(745, 768, -4).RunUntil(At(776, -4), [&] { return State() == "Spring"; });
    Auto.Land(At(792, -4, 5.5f));
    EXPECT_EQ(State(), "Grinding") << "on the crane's rail";
    Along(792, 880, -4);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, -1) << "carried over the cut";
    EXPECT_EQ(Lives(), lives);
    EXPECT_TRUE(TakeErrors().empty());
}

// The yards' high ways: the spring to the footbridge over the sheds' ash pit, the spring to the rail over the river's
// cut, the spring to the footbridge over the trench, and the rail along the parapet of the broken bridge over the last
// gorge.
TEST_F(CopperLineTest, TheYardsHaveHighWaysOverTheAshPitTheRiverTheTrenchAndTheBrokenBridge) {
    ASSERT_TRUE(BeginIn("nzx_b_vk"));
    const int lives = Lives();
    Teleport(At(-245, 6));
    Along(-245, -226, 6).RunUntil(At(-218, 6), [&] { return State() == "Spring"; });
    Auto.Land(At(-200, 6, 5.5f));
    Along(-200, -182, 6);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, 5) << "on the footbridge over the ash pit";
    Along(-182, -130, 6);
    ASSERT_TRUE(Auto.Outcome());

    Teleport(At(420, 5));
    Along(420, 444, 5).RunUntil(At(452, 5), [&] { return State() == "Spring"; });
    Auto.Land(At(470, 5, 5.5f));
    EXPECT_EQ(State(), "Grinding") << "on the rail over the river";
    Along(470, 545, 5);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, -1);

    Teleport(At(715, 8));
    Along(715, 736, 8).RunUntil(At(744, 8), [&] { return State() == "Spring"; });
    Auto.Land(At(760, 8, 5.5f));
    Along(760, 776, 8);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, 5) << "on the footbridge over the trench";
    Along(776, 820, 8);
    ASSERT_TRUE(Auto.Outcome());

    Teleport(At(1015, -5.5f));
    Along(1015, 1028, -5.5f).JumpTo(At(1040, -5.5f, 1.3f));
    EXPECT_EQ(State(), "Grinding") << "on the parapet rail";
    Along(1040, 1110, -5.5f);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, -1) << "carried over the break";
    EXPECT_EQ(Lives(), lives);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CopperLineTest, ATrainThatReachesItsChargeFirstBlowsUpAndTheStretchIsRunAgainOnce) {
    ASSERT_TRUE(BeginIn("nzx_a_vk"));
    const int lives = Lives();
    const Ref<Train> train = FindObject("normal_train02")->GetComponent<Train>();
    Teleport({0, 0, -10});
    ASSERT_TRUE(Pilot(*this).RunTo({0, 0, 12}, 1).Outcome()); // past the trip that starts it, and no farther
    Stick(0, 0);
    ASSERT_TRUE(RunUntil([&] { return train->Bombed; }, 16));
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
    for (const Vector3 beyond : {Vector3{45, 2, 100}, Vector3{-45, 2, 330}, Vector3{0, 2, -345}, Vector3{0, 2, 475}}) {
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
