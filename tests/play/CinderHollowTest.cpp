#include "engine/render/Camera.h"
#include "game/objects/switches/Door.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/setpieces/small/InclinedBridge.h"
#include "game/setpieces/volcano/Flame.h"
#include "game/setpieces/volcano/Volcano.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

/// A place in the frame of the ridge: `offset.x` to the right, `offset.y` up.
Vector3 OnRidge(float at, Vector3 offset = {}) {
    static const Track ridge = Pilot::TrackAt("Stages/Volcano/Tracks/Ascent");
    const Pose pose = ridge.At(at);
    return pose.Position + pose.Rotation * offset;
}

/// A place in the frame of the caldera's track: `offset.x` to the right, `offset.y` up.
Vector3 OnRim(float at, Vector3 offset = {}) {
    static const Track rim = Pilot::TrackAt("Stages/Volcano/Tracks/Caldera");
    const Pose pose = rim.At(at);
    return pose.Position + pose.Rotation * offset;
}

/// Meteors in flight within the middle of the picture and near enough to be made out.
int MeteorsInView() {
    constexpr float NearEnough = 90;          // a rock 1.8 across is then a few pixels at least
    constexpr float WithinCone = 0.8f;        // the cosine of the half-angle about the view's centre
    const Ref<PlayerCamera> camera = FindComponent<PlayerCamera>();
    if (!camera) return 0;
    const SceneObject& lens = camera->Camera->Object();
    int seen = 0;
    for (const Ref<BossBomb>& meteor : FindComponents<BossBomb>()) {
        const Vector3 toward = meteor->Position() - lens.Position();
        const float distance = Length(toward);
        if (!meteor->Destroyed && distance < NearEnough && Dot(toward, lens.Forward()) > WithinCone * distance) ++seen;
    }
    return seen;
}

class CinderHollowRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    /// Up the ridge by its high lines, over the plateau and up the terraces, and across the caldera's causeway and round
    /// its rim to the goal, with what the run sets off on the way.
    testing::AssertionResult PlayTheStage() {
        const std::vector<Ref<InclinedBridge>> bridges = FindComponents<InclinedBridge>();
        EXPECT_EQ(bridges.size(), 2u);
        ClimbTheRidgeHigh();
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        ExpectTheRidgeDoneItsWork(bridges);
        EXPECT_GE(MeteorsSeen, 3); // they come at the runner in sight, not from behind the camera
        CrossThePlateau(true);
        ClimbTheTerraces(true);
        if (auto reached = OnInto(Auto, "ypd_b_vk"); !reached) return reached;
        MeteorsSeen = 0;
        CrossTheCauseway();
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        EXPECT_GE(MeteorsSeen, 3);
        MeteorsSeen = 0;
        RoundTheRim(true);
        EXPECT_GE(MeteorsSeen, 3); // those of the far volcano too
        return Auto.Outcome();
    }

    /// Up the ridge by the rail over the first guards and the shelf above the craters, over both bridges and the
    /// meteor slope to the caldera gate.
    void ClimbTheRidgeHigh() {
        const Track ridge = Pilot::TrackAt("Stages/Volcano/Tracks/Ascent");
        Auto.Follow(ridge, 2, 92).Follow(ridge, 92, 198, 2.8f).Follow(ridge, 198, 300);
        Auto.Fight(OnRidge(318, {-2, 0, 0}), 12).Follow(ridge, 322, 404).Follow(ridge, 404, 406, -3);
        Auto.RunUntilState(OnRidge(408, {-3, 0, 0}), "Spring").Land(OnRidge(428, {-7, 8.6f, 0}));
        Auto.Follow(ridge, 428, 508, -7).Fight(OnRidge(520, {1, 0, 0}), 12).Fight(OnRidge(584, {0, 2.4f, 0}), 14);
        Auto.Follow(ridge, 590, 704).Fight(OnRidge(716, {2, 0, 0}), 12).Follow(ridge, 720, 744);
        // Down the meteor slope, a few steps at a time, looking out for the meteors.
        const auto lookOut = [&](float from, float to) {
            for (float at = from; at < to; at += 4) {
                Auto.Follow(ridge, at, at + 4);
                MeteorsSeen += MeteorsInView();
            }
        };
        lookOut(744, 820);
        Auto.Fight(OnRidge(826, {-1.5f, 0, 0}), 12);
        lookOut(830, 890);
        Auto.Follow(ridge, 890, 922);
    }

    /// Every gate opened before the runner, each bridge gave way under him, and each cage let its box out.
    static void ExpectTheRidgeDoneItsWork(const std::vector<Ref<InclinedBridge>>& bridges) {
        for (const std::string_view door : {"ypd_door01", "ypd_door02", "ypd_door03", "ypd_door04"}) {
            const Ref<SceneObject> object = FindObject(door);
            EXPECT_TRUE(object && object->GetComponent<Door>()->Opened) << door;
        }
        // Collapsing, or fallen and cleared away.
        for (const Ref<InclinedBridge>& bridge : bridges) EXPECT_TRUE(!bridge || bridge->FirstCollapse);
        for (const std::string_view cage : {"common_cage01", "common_cage05", "common_cage06"}) {
            EXPECT_TRUE(FindObject(cage)) << cage;
            EXPECT_FALSE(FindObject(Format("{}/Block", cage))) << cage;
        }
    }

    /// The low lines: along the walk under the rail among the guards, and between the craters under the shelf.
    void ClimbTheRidgeLow() {
        const Track ridge = Pilot::TrackAt("Stages/Volcano/Tracks/Ascent");
        Auto.Follow(ridge, 2, 110).Fight(OnRidge(144, {-1.5f, 0, 0}), 26).Follow(ridge, 174, 300);
        Auto.Fight(OnRidge(318, {-2, 0, 0}), 12).Follow(ridge, 322, 420).Follow(ridge, 420, 500, 0.5f);
        Auto.Follow(ridge, 500, 922);
    }

    /// Over the plateau of vents, by the rail above them or between them, past the guard post and along the chain of
    /// fliers, to the causeway's gate.
    void CrossThePlateau(bool byTheRail) {
        const Track ridge = Pilot::TrackAt("Stages/Volcano/Tracks/Ascent");
        Auto.Follow(ridge, 922, 978).Fight(OnRidge(991, {1.5f, 0, 0}), 12).Follow(ridge, 996, 1002);
        Auto.Follow(ridge, 1002, 1100, byTheRail ? -3.8f : 3.8f).Follow(ridge, 1100, 1138);
        Auto.Fight(OnRidge(1152), 18).Follow(ridge, 1160, 1250).HomingChain(3, OnRidge(1276, {0, 2.6f, 0}));
        Auto.Land(OnRidge(1282)).Follow(ridge, 1282, 1424);
    }

    /// Up the terraces past their guards, by the rail above the vents (high) or between them (low), along the fliers
    /// over the gap, up to the shelf by the spring (high) or past the stinger and the lancer below it (low), over the
    /// next gap off the spring, past the guards of the upper terrace, by its rail (high) or between its vents (low), along
    /// the fliers over its gap, and through the guards before the causeway's gate.
    void ClimbTheTerraces(bool high) {
        const Track ridge = Pilot::TrackAt("Stages/Volcano/Tracks/Ascent");
        Auto.Follow(ridge, 1424, 1436).Fight(OnRidge(1448), 12).Follow(ridge, 1452, 1458);
        if (high) Auto.Follow(ridge, 1458, 1548, -3.8f);
        else Auto.Follow(ridge, 1458, 1487, -1.5f).Follow(ridge, 1487, 1509, 2.5f).Follow(ridge, 1509, 1548, -1.5f);
        Auto.Follow(ridge, 1548, 1550).HomingChain(3, OnRidge(1578, {0, 3.2f, 0})).Land(OnRidge(1586));
        if (high) {
            Auto.Follow(ridge, 1586, 1591, -3).RunUntilState(OnRidge(1596, {-3, 0, 0}), "Spring").Land(OnRidge(1614, {-7, 8.6f, 0}));
            Auto.Follow(ridge, 1614, 1694, -7).Land(OnRidge(1703));
        } else {
            Auto.Follow(ridge, 1586, 1612, -1.5f).Fight(OnRidge(1624), 10).Follow(ridge, 1628, 1658);
            Auto.Fight(OnRidge(1670, {1.5f, 0, 0}), 10).Follow(ridge, 1674, 1700);
        }
        Auto.RunUntilState(OnRidge(1710), "Spring").Land(OnRidge(1752));
        Auto.Follow(ridge, 1752, 1776).Fight(OnRidge(1792), 12).Follow(ridge, 1798, 1806);
        if (high) Auto.Follow(ridge, 1806, 1872, -3.8f);
        else Auto.Follow(ridge, 1806, 1826, -1.5f).Follow(ridge, 1826, 1846, 2.5f).Follow(ridge, 1846, 1872, -1.5f);
        Auto.Follow(ridge, 1872, 1874).HomingChain(3, OnRidge(1902, {0, 3.2f, 0})).Land(OnRidge(1910));
        Auto.Follow(ridge, 1910, 1936).Fight(OnRidge(1956), 14).Follow(ridge, 1972, 2012);
    }

    /// The causeway of the caldera, past its braziers and down the meteor slope to the last gate.
    void CrossTheCauseway() {
        Auto.RunTo({0, 0, 16}).HomingChain(1, {0, 0, 30}).Land({0, 0, 34});
        Auto.RunThrough({{0, 0, 60}, {0, 0, 96}}).RunTo({0, 0, 102});
        for (const float z : {108, 114, 120, 126, 132}) Auto.HomingChain(1, {0, 0, z + 2}).Land({0, 0, z + 3});
        Auto.Await([&] { return FindComponents<FlameSequence>().empty(); });
        Auto.RunTo({0, 0, 156});
        for (float z = 160; z < 232; z += 4) {
            Auto.RunTo({0, 0, z});
            MeteorsSeen += MeteorsInView();
        }
        Auto.RunTo({0, 0, 250});
    }

    /// Round the rim to the goal: past its first guards; over the vent field by the rail (high) or between the vents
    /// (low); along the fliers over the gap; up to the shelf by the spring (high) or past the lancer below (low); down
    /// the second meteor slope; over the gap by the rail (high) or a jump off the dash panel (low); through the squad,
    /// along the fliers over the next gap, past the guards of the lava walk and along it by its rail (high) or between
    /// its vents (low), through the guards' gate and its fliers, over the gap off the spring, and past the last guards and
    /// between the last vents.
    void RoundTheRim(bool high) {
        const Track rim = Pilot::TrackAt("Stages/Volcano/Tracks/Caldera");
        Auto.Follow(rim, 250, 332).Fight(OnRim(348), 12).Follow(rim, 352, 380).Fight(OnRim(390), 10).Follow(rim, 394, 404);
        if (high) Auto.Follow(rim, 404, 554, 3.8f);
        else {
            // Weaving between the vents, which stand on the left and the right in turn.
            Auto.Follow(rim, 404, 436, 1.5f).Follow(rim, 436, 456, -3).Follow(rim, 456, 476, 1.5f);
            Auto.Follow(rim, 476, 496, -3).Follow(rim, 496, 516, 1.5f).Fight(OnRim(530, {-1.5f, 0, 0}), 10).Follow(rim, 534, 554);
        }
        Auto.Follow(rim, 554, 556).HomingChain(3, OnRim(584, {0, 3.2f, 0})).Land(OnRim(592));
        if (high) {
            Auto.Follow(rim, 592, 595, -3).RunUntilState(OnRim(600, {-3, 0, 0}), "Spring").Land(OnRim(618, {-7, 8.6f, 0}));
            Auto.Follow(rim, 618, 700, -7).Land(OnRim(718));
        } else {
            Auto.Follow(rim, 592, 628).Fight(OnRim(640), 10).Follow(rim, 644, 672).Fight(OnRim(684), 10).Follow(rim, 688, 718);
        }
        Auto.Follow(rim, 718, 760);
        for (float at = 760; at < 880; at += 4) {
            Auto.Follow(rim, at, at + 4);
            MeteorsSeen += MeteorsInView();
        }
        if (high) Auto.Follow(rim, 880, 952, -3.4f);
        else Auto.Follow(rim, 880, 915, 2).JumpTo(OnRim(944, {2, 0, 0}));
        Auto.Follow(rim, 952, 986).Fight(OnRim(1000), 12).Follow(rim, 1004, 1052);
        Auto.HomingChain(3, OnRim(1084, {0, 3.2f, 0})).Land(OnRim(1092));
        Auto.Fight(OnRim(1101), 10);
        if (high) Auto.Follow(rim, 1104, 1252, -3.8f);
        else {
            Auto.Follow(rim, 1104, 1145, -1.5f).Follow(rim, 1145, 1190, 2.5f);
            Auto.Follow(rim, 1190, 1232, -1.5f).Fight(OnRim(1242, {1.5f, 0, 0}), 10).Follow(rim, 1246, 1252);
        }
        Auto.Follow(rim, 1252, 1296).Fight(OnRim(1310), 10).Follow(rim, 1314, 1360).Fight(OnRim(1380, {0, 2.6f, 0}), 14);
        Auto.Follow(rim, 1390, 1408).RunUntilState(OnRim(1416), "Spring").Land(OnRim(1456));
        Auto.Follow(rim, 1456, 1488).Fight(OnRim(1506), 14).Follow(rim, 1520, 1540, 2).Follow(rim, 1540, 1560, -2.5f);
        Auto.Follow(rim, 1560, 1640).RunUntilState(OnRim(1690), "Result");
    }

    Pilot Auto{*this};
    int MeteorsSeen = 0; ///< summed over the looks
};

using CinderHollow = RouteTest<CinderHollowRoute>;
const bool Registered = RegisterStageRoute<CinderHollowRoute>("ypd_vk");

TEST_F(CinderHollow, TheRunFromTheRidgeToTheCalderaEarnsRankSAndTheMedal) {
    ASSERT_TRUE(BeginIn("ypd_a_vk"));
    ASSERT_TRUE(PlayTheStage());
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    EXPECT_EQ(Rank, 0) << TotalScore;
    EXPECT_TRUE(SawGoldMedal);
    SaveAndReplay("ypd_a_vk", "ypd_a_vk");
}

TEST_F(CinderHollow, TheLowLinesUnderTheRailsAndTheShelfLeadOnToo) {
    ASSERT_TRUE(BeginIn("ypd_a_vk"));
    const std::vector<Ref<InclinedBridge>> bridges = FindComponents<InclinedBridge>();
    ClimbTheRidgeLow();
    ASSERT_TRUE(Auto.Outcome());
    ExpectTheRidgeDoneItsWork(bridges);
    CrossThePlateau(false);
    ClimbTheTerraces(false);
    ASSERT_TRUE(RunUntilStage("ypd_b_vk"));
    EXPECT_TRUE(TakeErrors().empty());
}


TEST_F(CinderHollow, TheCalderaAloneByTheLowLinesOfItsRimReachesTheGoal) {
    ASSERT_TRUE(BeginIn("ypd_b_vk"));
    const Ref<FlameSingle> lone = FindComponent<FlameSingle>();
    CrossTheCauseway();
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_TRUE(lone && (lone->Activated || lone->Destroyed)); // lit on the way
    EXPECT_TRUE(FindObject("SlopeBoxes"));
    RoundTheRim(false);
    ASSERT_TRUE(Auto.Outcome());
    // The court's gate opened for the braziers and shut behind the runner, as did the last gate; the cage let its ring out.
    for (const std::string_view gate : {"ypd_door04", "ypd_door03"}) EXPECT_TRUE(FindObject(gate)->GetComponent<Door>()->Closed) << gate;
    EXPECT_FALSE(FindObject("common_cage03/Block"));
    EXPECT_GE(MeteorsSeen, 6); // from both volcanoes
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    SaveAndReplay("ypd_b_vk", "ypd_b_vk");
}

} // namespace
} // namespace game
