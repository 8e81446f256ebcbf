#include "game/characters/followers/AmigoAI.h"
#include "game/objects/hazards/Common_Laser.h"
#include "game/objects/switches/Door.h"
#include "game/setpieces/waterbase/Balancer.h"
#include "game/setpieces/waterbase/Glass.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

Track Intake() { return Pilot::TrackAt("Stages/WaterBase/Tracks/Intake"); }

/// A place in the frame of the halls' track: `offset.x` to the right, `offset.y` up.
Vector3 OnIntake(float at, Vector3 offset = {}) {
    const Pose pose = Intake().At(at);
    return pose.Position + pose.Rotation * offset;
}

Track Works() { return Pilot::TrackAt("Stages/WaterBase/Tracks/Works"); }

/// A place in the frame of the deck's track: `offset.x` to the right, `offset.y` up.
Vector3 OnWorks(float at, Vector3 offset = {}) {
    const Pose pose = Works().At(at);
    return pose.Position + pose.Rotation * offset;
}

bool IsOpen(std::string_view door) {
    const Ref<SceneObject> object = FindObject(door);
    return object && object->GetComponent<Door>()->Opened;
}

class IntakeHallsRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    /// Through the halls by the pipe rails, the locks, the last gates, the outfall past its guards and the spillway, and
    /// over the works' deck to the goal, with what the run opens and shuts on the way. (Along the outfall's rail, the
    /// stinger that rises to it shocks a rider who homes on it at the wrong moment, which costs the rings of an S.)
    testing::AssertionResult PlayTheStage() {
        const Ref<Common_Laser> firstFence = FindObject("common_laser60")->GetComponent<Common_Laser>();
        EXPECT_TRUE(firstFence->IsTurnedOn);
        RunToTheLocks();
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        // Pemmo was freed from her cage and has kept up; the fence went off before the lead reached it.
        EXPECT_FALSE(FindObject("common_cage02/Block"));
        const Ref<AmigoAI> pemmo = FindComponent<AmigoAI>();
        if (!pemmo) return testing::AssertionFailure() << "Pemmo never came out of her cage";
        EXPECT_FALSE(firstFence->IsTurnedOn);
        for (const std::string_view door : {"uxe_door01", "uxe_door02", "uxe_door03", "uxe_door04", "uxe_door05", "uxe_door06"}) {
            EXPECT_TRUE(IsOpen(door)) << door;
        }

        RunTheLocks();
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        EXPECT_TRUE(FindObject("HallPrize"));
        EXPECT_TRUE(FindObject("hint_chain")); // woken by the gate's event, ahead of the fliers
        RunTheLastGates();
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        EXPECT_FALSE(FindObject("hint_chain")); // shown, and gone
        // The gates behind the lead shut, the guard hall's once its guards were beaten; the fence and the gates ahead opened.
        for (const std::string_view door : {"uxe_door08", "uxe_door10", "uxe_door13"}) EXPECT_TRUE(FindObject(door)->GetComponent<Door>()->Closed) << door;
        for (const std::string_view door : {"uxe_door14", "uxe_door11", "uxe_door15", "uxe_door16", "uxe_door19", "uxe_door12"}) {
            EXPECT_TRUE(IsOpen(door)) << door;
        }
        EXPECT_FALSE(FindObject("common_laser68")->GetComponent<Common_Laser>()->IsTurnedOn);
        EXPECT_LT(Distance(pemmo->Position(), Player().Position()), PlaythroughTest::FollowerWatch::Near);
        RunTheOutfall(false);
        RunTheSpillway(true);
        if (auto reached = OnInto(Auto, "uxe_b_vk"); !reached) return reached;
        RunTheBroadDeck();
        ExpectTheBroadDeckDoneItsWork();
        RunTheFarDecks(true);
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        ExpectTheDecksDoneTheirWork();
        return testing::AssertionSuccess();
    }

    /// Through the first hall, where Pemmo is freed, along the pipe rail over the first deck, through the pump hall and
    /// over the catwalk of the second deck, to the lock gates.
    void RunToTheLocks() {
        const Track halls = Intake();
        Auto.Follow(halls, 2, 160).Follow(halls, 160, 288, 3.4f).Follow(halls, 288, 396);
        Auto.Fight(OnIntake(405, {-1.5f, 0, 0}), 14).Follow(halls, 412, 450, -2.5f).Follow(halls, 450, 512);
        Auto.Follow(halls, 512, 516, -3);
        Auto.RunUntilState(OnIntake(518, {-3, 0, 0}), "Spring").Land(OnIntake(536, {-7, 8.6f, 0}));
        Auto.Follow(halls, 536, 630, -7).Follow(halls, 632, 642);
    }

    /// The low lines of the decks: round the mercury pool among the guards, and under the catwalk past the lancer.
    void RunToTheLocksLow() {
        const Track halls = Intake();
        Auto.Follow(halls, 2, 160).Follow(halls, 160, 220, 2.5f).Fight(OnIntake(237, {-1.5f, 0, 0}), 16).Follow(halls, 246, 270);
        Auto.Fight(OnIntake(276, {-2, 0, 0}), 10).Follow(halls, 280, 396).Fight(OnIntake(405, {-1.5f, 0, 0}), 14);
        Auto.Follow(halls, 412, 450, -2.5f).Follow(halls, 450, 570).Fight(OnIntake(580, {1, 0, 0}), 12).Follow(halls, 584, 642);
    }

    /// Through the lock gates and the guard hall, to the gate before the chain of fliers.
    void RunTheLocks() {
        const Track halls = Intake();
        Auto.Follow(halls, 642, 760).Fight(OnIntake(782), 16).Follow(halls, 790, 864);
    }

    /// Along the chain of fliers, and through the last gates.
    void RunTheLastGates() {
        const Track halls = Intake();
        Auto.Follow(halls, 864, 880).HomingChain(3, OnIntake(906, {0, 2.6f, 0})).Land(OnIntake(912)).Follow(halls, 912, 1008);
    }

    /// Over the outfall deck, by its pipe rail or past the guards below it, to the gate of the works' deck.
    void RunTheOutfall(bool byTheRail) {
        const Track halls = Intake();
        Auto.Follow(halls, 1008, 1040);
        if (byTheRail) Auto.Follow(halls, 1040, 1152, -3.4f);
        else Auto.Follow(halls, 1040, 1094, -2.5f).Fight(OnIntake(1105, {1.5f, 0, 0}), 14).Follow(halls, 1116, 1152);
        Auto.Follow(halls, 1152, 1162).Fight(OnIntake(1172, {-1.5f, 0, 0}), 10).Follow(halls, 1176, 1240);
        Auto.HomingChain(3, OnIntake(1266, {0, 2.6f, 0})).Land(OnIntake(1272)).Follow(halls, 1272, 1410);
    }

    /// Over the spillway by its pipe rail (high) or past the pool and its guards (low), along the fliers over the gap,
    /// up to the catwalk by the spring (high) or past the stinger and the lancer below it (low), over the gap off the
    /// jump panel, past the guards and the second cannon, and through the guards of the gate hall to the gate of
    /// the works' deck.
    void RunTheSpillway(bool high) {
        const Track halls = Intake();
        Auto.Follow(halls, 1410, 1450);
        if (high) Auto.Follow(halls, 1450, 1642, 3.4f);
        else Auto.Follow(halls, 1450, 1548, 1.5f).Fight(OnIntake(1566, {-1.5f, 0, 0}), 12).Follow(halls, 1572, 1642);
        Auto.Follow(halls, 1642, 1646).HomingChain(3, OnIntake(1674, {0, 3.2f, 0})).Land(OnIntake(1682));
        if (high) {
            Auto.Follow(halls, 1682, 1683, -3).RunUntilState(OnIntake(1688, {-3, 0, 0}), "Spring").Land(OnIntake(1706, {-7, 8.6f, 0}));
            Auto.Follow(halls, 1706, 1764, -7).Land(OnIntake(1788));
        } else {
            Auto.Follow(halls, 1682, 1700, 1.5f).Fight(OnIntake(1712), 10).Follow(halls, 1716, 1754).Fight(OnIntake(1766), 10);
            Auto.Follow(halls, 1770, 1788);
        }
        Auto.Follow(halls, 1788, 1850).Fight(OnIntake(1884), 14).Follow(halls, 1894, 1900, -1.5f).Follow(halls, 1900, 1986);
        Auto.Follow(halls, 1986, 2010).Fight(OnIntake(2027), 12).Follow(halls, 2032, 2066);
    }

    /// The broad deck of the works: past the guards by the pool, through the gaps of the panels that rise ahead, through
    /// the squad beyond the magnet, over the gap, onto the balance ball and down the stretch between the thorns on it,
    /// past the guards of the second stretch, over the second gap and past the last guards.
    void RunTheBroadDeck() {
        Auto.RunTo({0, 0, 44}).Fight({0, 0, 60}, 10);
        Auto.RunThrough({{6, 0, 84}, {6, 0, 96}, {-6, 0, 104}, {-6, 0, 114}, {6, 0, 122}, {6, 0, 132}, {-6, 0, 140}, {-6, 0, 150}});
        Auto.RunTo({0, 0, 200}).RunTo({0, 0, 236}).Fight({0, 0, 250}, 12);
        Auto.RunTo({0, 0, 266}).RunUntilState({0, 0, 300}, "Ground").RunTo({0, 0, 306});
        Auto.Jump(0.7f).Land({0, 2.4f, 318}).Await("Balancer").RunThrough({{1.5f, 0, 356}, {-1.5f, 0, 374}, {0, 0, 420}});
        Auto.Tap("Button A").Await("Jump").Land({0, 0, 436});
        Auto.RunTo({0, 0, 464}).Fight({-2, 0, 478}, 10).RunTo({0, 0, 510}).Fight({0, 0, 524}, 10);
        Auto.RunTo({0, 0, 576}).RunUntilState({0, 0, 610}, "Ground").RunTo({0, 0, 714}).Fight({0, 0, 728}, 10);
    }

    /// The far decks to the goal: the guards of the bending hall; by the pipe rail (high) or past the pool's guards
    /// (low) and along the fliers over the gap; up to the catwalk by the spring (high) or past the magnet and the lancer
    /// (low); the second balance ball between the thorns of its hall; over the gap off the jump panel, through the
    /// squad, over the last gap by the pipe rail (high) or a jump (low), and past the last guards.
    void RunTheFarDecks(bool high) {
        const Track works = Works();
        Auto.Follow(works, 732, 822).Fight(OnWorks(836), 14).Follow(works, 840, 864).Fight(OnWorks(874), 10);
        Auto.Follow(works, 878, 906);
        if (high) Auto.Follow(works, 906, 1072, 3.4f);
        else Auto.Follow(works, 906, 976, 1.5f).Fight(OnWorks(992, {-1.5f, 0, 0}), 12).Follow(works, 1000, 1072);
        Auto.Follow(works, 1072, 1076).HomingChain(3, OnWorks(1104, {0, 3.2f, 0})).Land(OnWorks(1112));
        if (high) {
            Auto.Follow(works, 1110, 1113, -3).RunUntilState(OnWorks(1118, {-3, 0, 0}), "Spring").Land(OnWorks(1136, {-7, 8.6f, 0}));
            Auto.Follow(works, 1136, 1226, -7).Land(OnWorks(1248));
        } else {
            Auto.Follow(works, 1110, 1140, 1.5f).Fight(OnWorks(1152), 10).Follow(works, 1156, 1194).Fight(OnWorks(1206), 10);
            Auto.Follow(works, 1210, 1248);
        }
        Auto.Follow(works, 1248, 1270).Jump(0.7f).Land(OnWorks(1282, {0, 2.4f, 0})).Await("Balancer");
        Auto.RunThrough({OnWorks(1318, {-1.5f, 0, 0}), OnWorks(1340, {1.5f, 0, 0}), OnWorks(1362, {-1.5f, 0, 0}),
                         OnWorks(1384, {1.5f, 0, 0}), OnWorks(1406)});
        Auto.Tap("Button A").Await("Jump").Land(OnWorks(1416)).Follow(works, 1416, 1470);
        Auto.Follow(works, 1470, 1538, -2).Fight(OnWorks(1552), 12).Follow(works, 1556, 1564);
        if (high) Auto.Follow(works, 1564, 1636, -3.4f);
        else Auto.Follow(works, 1564, 1595, 2).JumpTo(OnWorks(1626, {2, 0, 0}));
        Auto.Follow(works, 1636, 1690).Fight(OnWorks(1700), 10).Follow(works, 1704, 1740).RunUntilState(OnWorks(1770), "Result");
    }

    /// The fence ahead of the start went off, the pool's guards came out, the grate of the last stretch was lifted away
    /// with rings behind it, and the second door in the wall shut behind the lead.
    static void ExpectTheBroadDeckDoneItsWork() {
        EXPECT_FALSE(FindObject("common_laser01")->GetComponent<Common_Laser>()->IsTurnedOn);
        EXPECT_TRUE(FindObject("PoolGuards"));
        EXPECT_FALSE(FindObject("Grate"));
        EXPECT_TRUE(FindObject("GrateRings"));
        EXPECT_TRUE(FindObject("uxe_door02")->GetComponent<Door>()->Closed);
        EXPECT_TRUE(IsOpen("uxe_door04"));
    }

    /// Each panel rose as the lead came, and he rode both balance balls.
    static void ExpectTheDecksDoneTheirWork() {
        const auto panels = FindComponents<Uxe_Glass>();
        EXPECT_EQ(panels.size(), 12u);
        for (const Ref<Uxe_Glass>& panel : panels) EXPECT_TRUE(panel->Close) << panel->Object().GetName().Text();
        for (const std::string_view ball : {"balancer01", "balancer02"}) {
            EXPECT_GT(FindObject(ball)->GetComponent<Uxe_Balancer>()->MaxSpeed, 0) << ball;
        }
    }

    Pilot Auto{*this};
};

using IntakeHalls = RouteTest<IntakeHallsRoute>;
const bool Registered = RegisterStageRoute<IntakeHallsRoute>("uxe_vk");

TEST_F(IntakeHalls, TheRunFromTheHallsToTheDeckEarnsRankSAndTheMedal) {
    ASSERT_TRUE(BeginIn("uxe_a_vk"));
    ASSERT_TRUE(PlayTheStage());
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    EXPECT_EQ(Rank, 0) << TotalScore;
    EXPECT_TRUE(SawGoldMedal);
    SaveAndReplay("uxe_a_vk", "uxe_a_vk");
}

TEST_F(IntakeHalls, TheLowLinesOfTheDecksAndTheOutfallsRailLeadOnToo) {
    ASSERT_TRUE(BeginIn("uxe_a_vk"));
    RunToTheLocksLow();
    ASSERT_TRUE(Auto.Outcome());
    RunTheLocks();
    RunTheLastGates();
    RunTheOutfall(true);
    RunTheSpillway(false);
    ASSERT_TRUE(RunUntilStage("uxe_b_vk"));
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(IntakeHalls, TheDeckAloneByItsLowLinesReachesTheGoal) {
    ASSERT_TRUE(BeginIn("uxe_b_vk"));
    RunTheBroadDeck();
    ExpectTheBroadDeckDoneItsWork();
    RunTheFarDecks(false);
    ASSERT_TRUE(Auto.Outcome());
    ExpectTheDecksDoneTheirWork();
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    SaveAndReplay("uxe_b_vk", "uxe_b_vk");
}

} // namespace
} // namespace game
