#include "game/objects/props/PhysicsObj.h"
#include "game/objects/psychic/ESPStairs.h"
#include "game/objects/psychic/PhysicsPath.h"
#include "game/objects/switches/Door.h"
#include "game/setpieces/small/InclinedBridge.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

Track KeepTrack(std::string_view name) { return Pilot::TrackAt(Format("Stages/Castle/Tracks/{}", name)); }

/// A place in the frame of a track: `offset.x` to the right, `offset.y` up.
Vector3 On(const Track& track, float at, Vector3 offset = {}) {
    const Pose pose = track.At(at);
    return pose.Position + pose.Rotation * offset;
}

class KeepRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    /// Along the walls past the gate ward, across the chapel yard, the garth and the bell yard, along the battlements and
    /// the keep's walls, and down to the valley, with what the run sets off on the way.
    testing::AssertionResult PlayTheStage() {
        const std::vector<Ref<InclinedBridge>> bridges = FindComponents<InclinedBridge>();
        EXPECT_EQ(bridges.size(), 3u);
        RunTheRamparts();
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        // Each bridge gave way under the runner: it is collapsing, or has fallen and been cleared away.
        for (const Ref<InclinedBridge>& bridge : bridges) EXPECT_TRUE(!bridge || bridge->FirstCollapse);
        EXPECT_TRUE(!bridges.empty() && bridges.back());
        CrossTheBreach();
        JumpTheBrokenWalk();
        RideOverTheBarbican();
        RunBeyondTheGateWard();

        if (auto reached = OnInto(Auto, "mjb_d_vk"); !reached) return reached;
        CrossTheChapelYard();
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        EXPECT_TRUE(FindComponent<ESPStairs>()->Triggered);
        for (const Ref<PhysicsPath>& slab : FindComponents<PhysicsPath>()) EXPECT_EQ(slab->Progress, 1);
        ExpectOpened({"mjb_door01", "mjb_door02", "mjb_door04"});
        DescendToTheLowerWard();
        CrossTheGarth();
        CrossTheBellYard();

        if (auto reached = OnInto(Auto, "mjb_b_vk"); !reached) return reached;
        std::vector<std::pair<Ref<PhysicsObj>, Vector3>> crates;
        for (const Ref<PhysicsObj>& prop : FindComponents<PhysicsObj>()) {
            if (!prop->Object().GetName().Text().starts_with("objectphysics")) crates.emplace_back(prop, prop->Position());
        }
        RunTheBattlements();
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        // The blasts beside the bursting masonry threw the crates stacked there aside.
        const auto thrown = std::ranges::count_if(crates, [](const auto& crate) {
            return !crate.first || Distance(crate.first->Position(), crate.second) > 0.5f;
        });
        EXPECT_GE(thrown, 4) << "of " << crates.size();
        // Every block of masonry burst before the runner reached it.
        for (const std::string_view block : {"objectphysics43", "objectphysics52", "objectphysics03", "objectphysics02",
                                             "objectphysics87", "objectphysics88", "objectphysics89", "objectphysics90",
                                             "objectphysics51"}) {
            EXPECT_FALSE(FindObject(block)) << block;
        }
        ExpectOpened({"mjb_door01", "mjb_door02", "mjb_door03", "mjb_door04", "mjb_door05"});
        EXPECT_TRUE(FindComponent<InclinedBridge>()->FirstCollapse);
        ClimbToTheKeep();
        RunTheKeepWalls();
        RunTheUpperWalls();

        if (auto reached = OnInto(Auto, "mjb_c_vk"); !reached) return reached;
        RaceDownToTheValley();
        return Auto.Outcome();
    }

    /// Over the three bridges, by the rail above the guards and the battlement above the ramp.
    void RunTheRamparts() {
        const Track walls = KeepTrack("Ramparts");
        Auto.Follow(walls, 2, 48).HomingChain(3, On(walls, 80)).Follow(walls, 80, 122);
        Auto.Follow(walls, 122, 230, 2.8f).Follow(walls, 230, 318).Follow(walls, 318, 322, -3);
        Auto.RunUntilState(On(walls, 324, {-3, 0, 0}), "Spring").Land(On(walls, 345, {-6.8f, 8.6f, 0}));
        Auto.Follow(walls, 345, 414, -6.8f).Follow(walls, 420, 510).Fight(On(walls, 528), 14).Follow(walls, 530, 600);
    }

    /// Across the breach in the wall by homing on the guards that hover over it, and on to the inner gate.
    void CrossTheBreach() {
        const Track walls = KeepTrack("Ramparts");
        Auto.Follow(walls, 600, 654).HomingChain(3, On(walls, 692)).Land(On(walls, 694)).Follow(walls, 694, 730);
        Auto.Fight(On(walls, 748), 14).Fight(On(walls, 770, {2, 0, 0}), 10).Follow(walls, 780, 840);
    }

    /// Over the three gaps of the broken walk, jump by jump, and through the guards beyond.
    void JumpTheBrokenWalk() {
        const Track walls = KeepTrack("Ramparts");
        Auto.Follow(walls, 840, 877).JumpTo(On(walls, 893)).Follow(walls, 893, 898).JumpTo(On(walls, 913));
        Auto.Follow(walls, 913, 918).JumpTo(On(walls, 933)).Follow(walls, 933, 942).Fight(On(walls, 958), 14);
        Auto.Follow(walls, 966, 1036);
    }

    /// By the spring onto the battlement over the barbican walk, across the second breach by homing on its guards, and
    /// up the ramp to the inner gate.
    void RideOverTheBarbican() {
        const Track walls = KeepTrack("Ramparts");
        Auto.Follow(walls, 1030, 1037, 3).RunUntilState(On(walls, 1040, {3, 0, 0}), "Spring");
        Auto.Land(On(walls, 1061, {6.8f, 8.6f, 0})).Follow(walls, 1061, 1128, 6.8f).Follow(walls, 1136, 1146);
        Auto.HomingChain(3, On(walls, 1186)).Land(On(walls, 1188)).Follow(walls, 1188, 1280);
    }

    /// Beyond the gate ward: through the squad on the walk, across the third breach by homing on its guards, up the ramp
    /// past its guards, by the spring onto the tower walk's battlement, over the second broken walk jump by jump, and
    /// through the last guards to the inner gate.
    void RunBeyondTheGateWard() {
        const Track walls = KeepTrack("Ramparts");
        Auto.Follow(walls, 1280, 1350).HomingChain(4, On(walls, 1384)).Fight(On(walls, 1376), 16).Follow(walls, 1384, 1410);
        Auto.HomingChain(3, On(walls, 1456)).Land(On(walls, 1458)).Follow(walls, 1458, 1490).Fight(On(walls, 1512), 16);
        Auto.Follow(walls, 1530, 1566, -3).RunUntilState(On(walls, 1570, {-3, 0, 0}), "Spring");
        Auto.Land(On(walls, 1591, {-6.8f, 8.6f, 0})).Follow(walls, 1591, 1660, -6.8f).Follow(walls, 1666, 1677);
        Auto.JumpTo(On(walls, 1693)).Follow(walls, 1693, 1697).JumpTo(On(walls, 1713)).Follow(walls, 1713, 1738);
        Auto.Fight(On(walls, 1758), 14).Follow(walls, 1776, 1860);
    }

    /// The same by its low ways: the rail over the third breach, the walk among the guards below the battlement, and the
    /// rail over the second broken walk.
    void RunBeyondTheGateWardLow() {
        const Track walls = KeepTrack("Ramparts");
        Auto.Follow(walls, 1280, 1350).HomingChain(4, On(walls, 1384)).Fight(On(walls, 1376), 16).Follow(walls, 1384, 1404);
        Auto.Follow(walls, 1404, 1466, 2.8f).Follow(walls, 1466, 1490).Fight(On(walls, 1512), 16).Follow(walls, 1530, 1580);
        Auto.Fight(On(walls, 1614), 20).Follow(walls, 1640, 1664).Follow(walls, 1664, 1724, -3.2f).Follow(walls, 1724, 1738);
        Auto.Fight(On(walls, 1758), 14).Follow(walls, 1776, 1860);
    }

    /// Through the cloister, up the rising stairs and over the slabs lifted out of the chasm, to the postern.
    void CrossTheChapelYard() {
        const Track yard = KeepTrack("Chapel");
        Auto.Follow(yard, 2, 14).HomingChain(2, {0, 0, 40}).Follow(yard, 40, 88).Fight({0, 0, 110}, 16);
        Auto.Follow(yard, 112, 128).Follow(yard, 128, 170, -6).Follow(yard, 170, 208).Fight({0, 5, 212}, 12);
        Auto.Follow(yard, 216, 238);
        for (const float z : {244.0f, 252.5f, 261.0f, 269.5f, 278.0f}) Auto.JumpTo({0, 3, z});
        Auto.Follow(yard, 284, 306).Fight({2, 3, 318}, 12).Follow(yard, 318, 362);
    }

    /// Along the battlements in the rain, through the five gates and the bursting masonry, by the rail and the tower
    /// walk, and over the last bridge.
    void RunTheBattlements() {
        const Track walls = KeepTrack("Battlements");
        Auto.Follow(walls, 2, 118).Fight(On(walls, 138), 16).Follow(walls, 146, 188);
        Auto.Follow(walls, 188, 298, 2.8f).Follow(walls, 298, 320).Follow(walls, 320, 323, 3);
        Auto.RunUntilState(On(walls, 326, {3, 0, 0}), "Spring").Land(On(walls, 345, {6.8f, 8.6f, 0}));
        Auto.Follow(walls, 345, 400, 6.8f).Follow(walls, 404, 566).Fight(On(walls, 584, {0, 2.4f, 0}), 12);
        Auto.Follow(walls, 590, 680);
    }

    /// Past the keep's guards and up its stair by the rail.
    void ClimbToTheKeep() {
        const Track walls = KeepTrack("Battlements");
        Auto.Follow(walls, 680, 734).HomingChain(4, On(walls, 760)).Fight(On(walls, 752), 16).Follow(walls, 760, 784).Follow(walls, 784, 898, 2.8f);
        Auto.Follow(walls, 898, 1000);
    }

    /// Along the keep's walls: through the squad where they turn, by the rail over the guards beyond, across the breach
    /// by homing on its guards, and over the gaps in the walk, jump by jump, to the keep's door.
    void RunTheKeepWalls() {
        const Track walls = KeepTrack("Battlements");
        Auto.Follow(walls, 1000, 1012).HomingChain(4, On(walls, 1038)).Fight(On(walls, 1030), 16).Follow(walls, 1038, 1058);
        Auto.Follow(walls, 1058, 1176, -2.8f);
        Auto.Follow(walls, 1176, 1178).HomingChain(3, On(walls, 1210)).Land(On(walls, 1212)).Follow(walls, 1212, 1228);
        Auto.JumpTo(On(walls, 1243)).Follow(walls, 1243, 1250).JumpTo(On(walls, 1265)).Follow(walls, 1265, 1380);
    }

    /// The keep's walls again, among the guards below the rail, across the breach by its rail, and over the gaps on the
    /// wall walk that a spring reaches.
    void RunTheKeepWallsLow() {
        const Track walls = KeepTrack("Battlements");
        Auto.Follow(walls, 1000, 1012).HomingChain(4, On(walls, 1038)).Fight(On(walls, 1030), 16).Follow(walls, 1038, 1080);
        Auto.Fight(On(walls, 1104), 16);
        Auto.Fight(On(walls, 1136), 10).Follow(walls, 1146, 1164).Follow(walls, 1164, 1212, 2.8f).Follow(walls, 1212, 1214, 3);
        Auto.RunUntilState(On(walls, 1216, {3, 0, 0}), "Spring").Land(On(walls, 1237, {6.8f, 8.6f, 0}));
        Auto.Follow(walls, 1237, 1288, 6.8f).Follow(walls, 1296, 1380);
    }

    /// Along the keep's upper walls: across the third breach by homing on its guards, through the squad on the ramp, by
    /// the spring onto the tower walk's battlement, over the last broken walk jump by jump, and through the last guards to
    /// the keep's door.
    void RunTheUpperWalls() {
        const Track walls = KeepTrack("Battlements");
        Auto.Follow(walls, 1380, 1432).HomingChain(3, On(walls, 1478)).Land(On(walls, 1480)).Follow(walls, 1480, 1504);
        Auto.HomingChain(4, On(walls, 1538)).Fight(On(walls, 1530), 16).Follow(walls, 1540, 1586);
        Auto.Follow(walls, 1586, 1593, -3).RunUntilState(On(walls, 1596, {-3, 0, 0}), "Spring");
        Auto.Land(On(walls, 1617, {-6.8f, 8.6f, 0})).Follow(walls, 1617, 1664, -6.8f).Follow(walls, 1670, 1697);
        Auto.JumpTo(On(walls, 1713)).Follow(walls, 1713, 1717).JumpTo(On(walls, 1733)).Follow(walls, 1733, 1764);
        Auto.Fight(On(walls, 1790), 16).Follow(walls, 1806, 1890);
    }

    /// The upper walls by their other ways: the rail over the breach, the rail above the squad on the ramp, the guards
    /// below the battlement, and the rail over the broken walk.
    void RunTheUpperWallsLow() {
        const Track walls = KeepTrack("Battlements");
        Auto.Follow(walls, 1380, 1432).Follow(walls, 1432, 1478, -2.8f).Follow(walls, 1478, 1586, 2.8f);
        Auto.Follow(walls, 1586, 1608).Fight(On(walls, 1640), 20);
        Auto.Follow(walls, 1664, 1690).Follow(walls, 1690, 1742, 3.2f).Follow(walls, 1742, 1764).Fight(On(walls, 1790), 16);
        Auto.Follow(walls, 1806, 1890);
    }

    /// Down the cliff road and over the viaducts at full speed, round the fallen masonry, along the dash trails, and over
    /// the fallen span with a jump.
    void RaceDownToTheValley() {
        const Track road = KeepTrack("Descent");
        Auto.Follow(road, 6, 480).Follow(road, 480, 560, 3).Follow(road, 580, 660, -3).Follow(road, 660, 890);
        Auto.Follow(road, 890, 960, 4.5f).Follow(road, 980, 1060, -5).LightDash(On(road, 1080, {-5, 0.6f, 0}));
        Auto.Follow(road, 1270, 1380).Follow(road, 1380, 1460, 5).Follow(road, 1460, 1760).Follow(road, 1760, 1840, 3);
        Auto.Follow(road, 1860, 1950, -3).Follow(road, 1950, 2300).Follow(road, 2300, 2380, -3).Follow(road, 2400, 2480, 3);
        Auto.Follow(road, 2480, 3392, 2).Jump(0.5f).Follow(road, 3392, 3460, 2);
        Auto.Follow(road, 3460, 3700);
        Auto.Follow(road, 3700, 3750, 5).LightDash(On(road, 3760, {5, 0.6f, 0})).Follow(road, 3950, 4100);
        LeapTheBrokenEndAndEaseAlongTheLedge();
        Auto.RunUntilState(On(road, 5330), "Result");
    }

    /// Through the guards to the jump panels, over the viaduct's broken end, along the ledge with the stick held back
    /// so as to hold its bends, and by the trail of rings back up to speed.
    void LeapTheBrokenEndAndEaseAlongTheLedge() {
        const Track road = KeepTrack("Descent");
        Auto.Follow(road, 4100, 4560);
        EaseAlong(road, 4560, 5085);
        Auto.LightDash(On(road, 5100, {0, 0.6f, 0})).Follow(road, 5250, 5310);
    }

    /// Follows the road with the stick held back: the high-speed runner at his slowest.
    void EaseAlong(const Track& road, float from, float to) {
        constexpr float lookAhead = 8; ///< units
        constexpr float wheelGain = 6;
        float progress = from;
        Auto.Leg(Format("easing along the road from {} to {}", from, to), [&] {
            progress = road.Nearest(Player().Position(), progress, progress + 15);
            const Vector3 way = Normalized((road.At(progress + lookAhead).Position - Player().Position()).WithY(0));
            Auto.Tilt({Clamp(Dot(way, Player().Right()) * wheelGain, -1.0f, 1.0f), -1});
            return progress >= to;
        }, 40);
    }

    /// The walls again, along the walk among the guards and up the ramp beneath the battlement, over the broken walk by
    /// its rail, among the guards of the barbican walk, and across the second breach by its rail.
    void RunTheRampartsLow() {
        const Track walls = KeepTrack("Ramparts");
        Auto.Follow(walls, 2, 48).HomingChain(3, On(walls, 80)).Follow(walls, 80, 150).Fight(On(walls, 175), 20);
        Auto.Follow(walls, 205, 360).Fight(On(walls, 372, {1.5f, 0, 0}), 12).Follow(walls, 380, 510);
        Auto.Fight(On(walls, 528), 14).Follow(walls, 530, 650).Follow(walls, 650, 700, 2.8f).Follow(walls, 700, 730);
        Auto.Fight(On(walls, 748), 14).Fight(On(walls, 770, {2, 0, 0}), 10).Follow(walls, 780, 840);
        Auto.Follow(walls, 840, 866).Follow(walls, 866, 940, -3.2f).Fight(On(walls, 958), 14).Follow(walls, 966, 1060);
        Auto.Fight(On(walls, 1090), 16).Fight(On(walls, 1112), 10).Follow(walls, 1120, 1140).Follow(walls, 1140, 1196, 2.8f);
        Auto.Follow(walls, 1196, 1280);
    }

    /// The chapel yard again, over the cloister on its gallery, up onto the terrace by a high jump beside the stairs, and
    /// over the garth by its rails and its ledge.
    void CrossTheChapelYardHigh() {
        const Track yard = KeepTrack("Chapel");
        Auto.Follow(yard, 2, 14).HomingChain(2, {0, 0, 40}).Follow(yard, 40, 68).Follow(yard, 68, 77, 6);
        Auto.RunUntilState({6, 0, 80}, "Spring").Land({8, 5, 94}).Follow(yard, 92, 140, 8).Follow(yard, 146, 160, 6);
        Auto.Jump(1).Land({6, 3, 172}).Follow(yard, 172, 208).Fight({0, 5, 212}, 12).Follow(yard, 216, 238);
        for (const float z : {244.0f, 252.5f, 261.0f, 269.5f, 278.0f}) Auto.JumpTo({0, 3, z});
        Auto.Follow(yard, 284, 306).Fight({2, 3, 318}, 12).Follow(yard, 318, 362);
        DescendToTheLowerWard();
        CrossTheGarthHigh();
    }

    /// Through the postern, down the rail over the drop, and past the guards of the lower ward.
    void DescendToTheLowerWard() {
        const Track yard = KeepTrack("Chapel");
        Auto.Follow(yard, 362, 476).RunTo({-5, -5, 490}).Fight({0, -5, 526}, 16);
    }

    /// Over the pit of the garth from pillar to pillar, through its guards, and across its chasm by homing on the guards
    /// that hover over it.
    void CrossTheGarth() {
        const Track yard = KeepTrack("Chapel");
        Auto.Follow(yard, 532, 563);
        for (const float z : {572.0f, 582.0f, 592.0f, 602.0f, 612.0f, 624.0f}) Auto.JumpTo({0, -5, z});
        Auto.Follow(yard, 624, 644).Fight({0, -5, 662}, 14).Fight({0, -5, 696}, 10).Follow(yard, 704, 726);
        Auto.HomingChain(3, {0, -5, 770}).Land({0, -5, 772}).Follow(yard, 772, 840);
    }

    /// Through the bell yard's squad, over its pit from pillar to pillar, by the spring onto the ledge over the guards of
    /// its cloister walk, across its chasm by homing on the guards that hover over it, by the spring over the gatehouse
    /// chasm, and through the gatehouse squad to the stair.
    void CrossTheBellYard() {
        const Track yard = KeepTrack("Chapel");
        Auto.Follow(yard, 840, 852).Fight({0, -5, 872}, 16).Follow(yard, 872, 880);
        for (const Vector3 pillar : {Vector3{0, -5, 894}, {-3, -5, 904}, {3, -5, 914}, {-3, -5, 924}, {3, -5, 934}, {0, -5, 944}}) {
            Auto.JumpTo(pillar);
        }
        Auto.JumpTo({6, -5, 956}).RunUntilState({6, -5, 966}, "Spring").Land({8, 0, 982}).Follow(yard, 982, 1034, 8);
        Auto.Follow(yard, 1034, 1052, 2).HomingChain(3, {0, -5, 1090}).Land({0, -5, 1092}).Follow(yard, 1092, 1120);
        Auto.Fight({0, -5, 1138}, 12).Follow(yard, 1146, 1172).RunUntilState({0, -5, 1180}, "Spring");
        Auto.Land({0, -5, 1222}).Fight({0, -5, 1256}, 16).Follow(yard, 1262, 1300);
    }

    /// The bell yard by its other ways: along the rail by its pit, among the guards of the cloister walk, and across its
    /// chasm and the gatehouse chasm by their rails.
    void CrossTheBellYardLow() {
        const Track yard = KeepTrack("Chapel");
        Auto.Follow(yard, 840, 852).Fight({0, -5, 872}, 16).Follow(yard, 872, 962, 8).Fight({0, -5, 1016}, 20);
        Auto.Follow(yard, 1040, 1046).Follow(yard, 1046, 1104, 8).Follow(yard, 1104, 1120).Fight({0, -5, 1138}, 12);
        Auto.Follow(yard, 1150, 1232, -8).Fight({0, -5, 1256}, 16).Follow(yard, 1262, 1300);
    }

    /// The garth again, along the rail by the pit, over its guards on the ledge, and across its chasm by the rail.
    void CrossTheGarthHigh() {
        const Track yard = KeepTrack("Chapel");
        Auto.Follow(yard, 532, 628, 8).Follow(yard, 628, 632, -6).RunUntilState({-6, -5, 636}, "Spring");
        Auto.Land({-8, 0, 650}).Follow(yard, 650, 776, -8).Follow(yard, 776, 840);
        CrossTheBellYardLow();
    }

    /// The battlements again, up the ramp past the guard and along the walk under the tower walk, and the keep's walls
    /// by their low ways.
    void RunTheBattlementsLow() {
        const Track walls = KeepTrack("Battlements");
        Auto.Follow(walls, 2, 118).Fight(On(walls, 138), 16).Follow(walls, 146, 250).Fight(On(walls, 262), 12);
        Auto.Follow(walls, 270, 372).Fight(On(walls, 386), 12).Follow(walls, 392, 566).Fight(On(walls, 584, {0, 2.4f, 0}), 12);
        Auto.Follow(walls, 590, 680);
        ClimbToTheKeep();
        RunTheKeepWallsLow();
        RunTheUpperWallsLow();
    }

    static void ExpectOpened(std::initializer_list<std::string_view> doors) {
        for (const std::string_view door : doors) {
            const Ref<SceneObject> object = FindObject(door);
            EXPECT_TRUE(object && object->GetComponent<Door>()->Opened) << door;
        }
    }

    Pilot Auto{*this};
};

using Keep = RouteTest<KeepRoute>;
const bool Registered = RegisterStageRoute<KeepRoute>("mjb_vk");

TEST_F(Keep, TheRunFromTheWallsToTheValleyEarnsRankSAndTheMedal) {
    ASSERT_TRUE(BeginIn("mjb_a_vk"));
    ASSERT_TRUE(PlayTheStage());
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    EXPECT_EQ(Rank, 0);
    EXPECT_TRUE(SawGoldMedal);
    SaveAndReplay("mjb_a_vk", "mjb_a_vk");
}

// The walks below the high lines of the walls and the battlements lead on as well, and the chapel yard can be crossed
// over its gallery and without its stairs.
TEST_F(Keep, TheOtherWaysThroughLeadOnToo) {
    ASSERT_TRUE(BeginIn("mjb_a_vk"));
    RunTheRampartsLow();
    RunBeyondTheGateWardLow();
    ASSERT_TRUE(Auto.Outcome());
    ASSERT_TRUE(RunUntilStage("mjb_d_vk"));
    CrossTheChapelYardHigh();
    ASSERT_TRUE(Auto.Outcome());
    ASSERT_TRUE(RunUntilStage("mjb_b_vk"));
    RunTheBattlementsLow();
    ASSERT_TRUE(Auto.Outcome());
    ASSERT_TRUE(RunUntilStage("mjb_c_vk"));
    EXPECT_TRUE(TakeErrors().empty());
}

// The descent's ledge has no parapet: its bends, which the runner holds with the stick back, throw him off at full speed.
TEST_F(Keep, TheLedgeThrowsOffARunnerWhoDoesNotEaseOff) {
    ASSERT_TRUE(BeginIn("mjb_c_vk"));
    const Track road = KeepTrack("Descent");
    Teleport(On(road, 4560));
    ASSERT_TRUE(Auto.Follow(road, 4560, 4800).Outcome());
    EXPECT_GT(Player().CurSpeed, 70);
    Auto.Follow(road, 4800, 5080);
    EXPECT_TRUE(Player().IsDead) << Auto.Outcome().message();
    EXPECT_EQ(State(), "FallDeath");
    EXPECT_GT(road.Nearest(Player().Position(), 4700, 5200), 4800) << "off the ledge, not before it";
}

} // namespace
} // namespace game
