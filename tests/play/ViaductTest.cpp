#include "game/objects/props/PhysicsObj.h"
#include "game/setpieces/city/Scenery.h"
#include "game/setpieces/city/TornadoChase.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

Vector3 Along(const Track& track, float at, float side = 0) {
    const Pose pose = track.At(at);
    return pose.Position + pose.Rotation * Vector3{side, 0, 0};
}

/// Whether one of the group's robots still stands at that place.
bool StandsAt(const SceneObject& group, Vector3 place) {
    for (const Ref<SceneObject>& robot : group.Children()) {
        if (robot && Distance(robot->Position(), place) < 0.5f) return true;
    }
    return false;
}

/// The burning city, section by section, as a good player runs it.
class ViaductRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    /// Down the boulevard, through the arcades, along the viaduct, and down the avenue at full speed to the goal.
    testing::AssertionResult PlayTheStage() {
        RunTheBoulevard();
        if (auto reached = OnInto(Auto, "gvt_b_vk"); !reached) return reached;
        RunTheArcades();
        if (auto reached = OnInto(Auto, "gvt_c_vk"); !reached) return reached;
        RunTheViaduct();
        if (auto reached = OnInto(Auto, "gvt_e_vk"); !reached) return reached;
        EXPECT_TRUE(Player().Is(PlayerBase::Prefab::varko_fast));
        RunTheAvenue();
        return Auto.Outcome();
    }

    /// Down the boulevard, beating the robots in the way, over the break in the bridge along its fliers, over the
    /// barricade beyond the market square, and along the street beyond: over the second barricade, two squads, and the
    /// fliers over the hole in the road.
    void RunTheBoulevard() {
        const Track road = Pilot::TrackAt("Stages/City/Tracks/Boulevard");
        Auto.Follow(road, 0, 36).Fight(Along(road, 48), 14).Follow(road, 40, 120).Fight(Along(road, 132), 12);
        Auto.Follow(road, 125, 190).Fight(Along(road, 204), 16).Follow(road, 200, 322);
        Auto.HomingChain(3, Along(road, 350)).Land(Along(road, 354)).Follow(road, 354, 476).Fight(Along(road, 492), 14);
        Auto.Follow(road, 480, 576).Fight(Along(road, 588), 10).Follow(road, 580, 616).Fight(Along(road, 628), 12);
        Auto.Follow(road, 620, 708).Fight(Along(road, 724), 16).Follow(road, 715, 750).Fight(Along(road, 762), 10);
        Auto.Follow(road, 755, 782).Fight(Along(road, 796), 12).Follow(road, 790, 826).JumpTo(Along(road, 852));
        Auto.Follow(road, 852, 928).Fight(Along(road, 940), 12).Follow(road, 932, 996).JumpTo(Along(road, 1022));
        Auto.Follow(road, 1022, 1046).Fight(Along(road, 1060), 12).Follow(road, 1050, 1096).Fight(Along(road, 1110), 10);
        Auto.Follow(road, 1105, 1146).Fight(Along(road, 1160), 10).Follow(road, 1155, 1196).Fight(Along(road, 1210), 12);
        Auto.Follow(road, 1205, 1252).HomingChain(3, Along(road, 1282)).Land(Along(road, 1290));
        Auto.Follow(road, 1290, 1318).Fight(Along(road, 1330), 10).Follow(road, 1325, 1366).Fight(Along(road, 1380), 12);
        Auto.Follow(road, 1375, 1418).Fight(Along(road, 1430), 10).Follow(road, 1425, 1466).Fight(Along(road, 1480), 12);
        Auto.Follow(road, 1475, 1548).Fight(Along(road, 1560), 10).Follow(road, 1555, 1598).Fight(Along(road, 1610), 10);
        Auto.Follow(road, 1605, 1690);
    }

    /// Through the arcade's walls of glass, beating the robots under its roof, down the mall street, and along the broken
    /// street beyond: a jump off the dash panel over the first hole, two squads, and the fliers over the second.
    void RunTheArcades() {
        const Track road = Pilot::TrackAt("Stages/City/Tracks/Arcades");
        Auto.Follow(road, 0, 62).Fight(Along(road, 75), 10).Follow(road, 70, 104).Fight(Along(road, 117), 10);
        Auto.Follow(road, 110, 148).Fight(Along(road, 160), 10).Follow(road, 150, 190).Fight(Along(road, 201), 12);
        Auto.Follow(road, 195, 306).Fight(Along(road, 320), 16).Follow(road, 310, 506).Fight(Along(road, 520), 12);
        Auto.Follow(road, 510, 556).Fight(Along(road, 570), 12).Follow(road, 560, 666).Fight(Along(road, 680), 16);
        Auto.Follow(road, 672, 733).Fight(Along(road, 745), 10).Follow(road, 740, 858).Fight(Along(road, 870), 12);
        Auto.Follow(road, 862, 928).JumpTo(Along(road, 964)).Follow(road, 964, 986).Fight(Along(road, 1000), 12);
        Auto.Follow(road, 990, 1046).Fight(Along(road, 1060), 10).Follow(road, 1055, 1096).Fight(Along(road, 1110), 10);
        Auto.Follow(road, 1105, 1146).Fight(Along(road, 1160), 12).Follow(road, 1155, 1232);
        Auto.HomingChain(3, Along(road, 1262)).Land(Along(road, 1270)).Follow(road, 1270, 1288).Fight(Along(road, 1300), 10);
        Auto.Follow(road, 1295, 1336).Fight(Along(road, 1350), 12).Follow(road, 1345, 1388).Fight(Along(road, 1400), 10);
        Auto.Follow(road, 1395, 1428).Fight(Along(road, 1440), 12).Follow(road, 1435, 1488).Fight(Along(road, 1500), 10);
        Auto.Follow(road, 1495, 1548).Fight(Along(road, 1560), 10).Follow(road, 1555, 1620);
    }

    /// Along the viaduct: over the first break on a parapet rail, over the second by the spring and the gantry rail, over
    /// the third along its fliers, over the fourth by a jump off the dash panel, past two squads, over the fifth along
    /// its fliers, between the wrecks, and over the sixth by a jump.
    void RunTheViaduct() {
        const Track deck = Pilot::TrackAt("Stages/City/Tracks/Viaduct");
        Auto.Follow(deck, 0, 58).Fight(Along(deck, 70), 12).Follow(deck, 62, 138).Fight(Along(deck, 150), 10);
        Auto.Follow(deck, 140, 174, -8).JumpTo(Along(deck, 186, -8)).Follow(deck, 186, 300, -8);
        Auto.Follow(deck, 300, 336).Fight(Along(deck, 350), 16).Follow(deck, 340, 408).Fight(Along(deck, 420, 4), 10);
        Auto.Follow(deck, 404, 424).RunUntil(Along(deck, 440), [&] { return State() == "Spring"; });
        Auto.Land(Along(deck, 448) + Vector3{0, 6, 0}).Follow(deck, 448, 556).Fight(Along(deck, 570), 12);
        Auto.Follow(deck, 560, 688).HomingChain(3, Along(deck, 722)).Land(Along(deck, 726));
        Auto.Follow(deck, 726, 748).Fight(Along(deck, 760), 12).Follow(deck, 755, 788).Fight(Along(deck, 800), 10);
        Auto.Follow(deck, 795, 888).JumpTo(Along(deck, 922)).Follow(deck, 922, 946).Fight(Along(deck, 960), 12);
        Auto.Follow(deck, 950, 998).Fight(Along(deck, 1010), 10).Follow(deck, 1005, 1045).Fight(Along(deck, 1055), 10);
        Auto.Follow(deck, 1050, 1092).HomingChain(3, Along(deck, 1120)).Land(Along(deck, 1130));
        Auto.Follow(deck, 1130, 1178).Fight(Along(deck, 1190), 10).Follow(deck, 1185, 1218).Fight(Along(deck, 1230), 10);
        Auto.Follow(deck, 1225, 1282).Fight(Along(deck, 1295), 10).Follow(deck, 1290, 1374).JumpTo(Along(deck, 1402));
        Auto.Follow(deck, 1402, 1426).Fight(Along(deck, 1440), 12).Follow(deck, 1432, 1478).Fight(Along(deck, 1490), 10);
        Auto.Follow(deck, 1485, 1558).Fight(Along(deck, 1570), 10).Follow(deck, 1565, 1598).Fight(Along(deck, 1610), 10);
        Auto.Follow(deck, 1605, 1660);
    }

    /// The avenue at full speed: round the buses, over the gullies and the barriers, ahead of the tornado, to the goal.
    void RunTheAvenue() {
        const Track avenue = Pilot::TrackAt("Stages/City/Tracks/Avenue");
        Auto.Follow(avenue, 0, 270, 4.5).Follow(avenue, 270, 330, -4.5);
        Auto.Jump().Land(Along(avenue, 385)).Follow(avenue, 385, 450).Jump().Land(Along(avenue, 500));
        Auto.Follow(avenue, 500, 860).Jump().Land(Along(avenue, 910)).Follow(avenue, 910, 990, 4.5);
        Auto.Follow(avenue, 990, 1070, -4.5).Follow(avenue, 1070, 1140, 4.5).Follow(avenue, 1140, 1262);
        Auto.Jump().Land(Along(avenue, 1310)).Follow(avenue, 1310, 1425).Jump().Land(Along(avenue, 1490));
        Auto.Follow(avenue, 1490, 1630, -4.5).Follow(avenue, 1630, 1690, 4.5).Follow(avenue, 1690, 1750, -4.5);
        Auto.Follow(avenue, 1750, 1842).Jump().Land(Along(avenue, 1890)).Follow(avenue, 1890, 2235, 4.5);
        Auto.Follow(avenue, 2235, 2295, -4.5).Follow(avenue, 2295, 2455).Jump().Land(Along(avenue, 2525));
        Auto.Follow(avenue, 2525, 2600, -4.5);
        Auto.Follow(avenue, 2600, 2660, 4.5).Follow(avenue, 2660, 2880);
        RunTheWestEnd(avenue);
    }

    /// Beyond the old goal: round two buses, sliding through the picket, over the barrier, along the trail over the
    /// canal's girder, up onto the northern flyover and over its break, down over the gully, through the market's buses
    /// and along its trail into the robots, over the cutting, along the low road beside the southern flyover past its
    /// robots, through the last stretch, and up onto the last flyover and along the trail over its break to the goal.
    void RunTheWestEnd(const Track& avenue) {
        Auto.Follow(avenue, 2880, 2930, -4.5).Follow(avenue, 2930, 2990, 4.5).Follow(avenue, 2990, 3025, 2);
        SlideThrough(avenue, 3025, 3070, 2);
        Auto.Follow(avenue, 3070, 3106).Jump(0.1f).Land(Along(avenue, 3160)).Follow(avenue, 3160, 3206, -6.75);
        Auto.LightDash(Along(avenue, 3215, -6.75) + Vector3{0, 0.6f, 0});
        Auto.Follow(avenue, 3395, 3440, 8);
        Auto.Follow(avenue, 3440, 3786, 8).Jump().Land(Along(avenue, 3852, 8)).Follow(avenue, 3852, 4286, 8.25);
        Auto.Jump().Land(Along(avenue, 4330)).Follow(avenue, 4330, 4420, -4.5).Follow(avenue, 4420, 4480, 4.5);
        Auto.Follow(avenue, 4480, 4540, -4.5).Follow(avenue, 4540, 4590);
        Auto.LightDash(Along(avenue, 4600) + Vector3{0, 0.6f, 0}).Follow(avenue, 4780, 4884);
        Auto.Jump().Land(Along(avenue, 4916)).Follow(avenue, 4916, 5182);
        Auto.Jump(1).Land(Along(avenue, 5290)).Follow(avenue, 5290, 5440, 3).Follow(avenue, 5440, 5515, 3);
        Auto.Follow(avenue, 5515, 5646, -0.5).Jump().Land(Along(avenue, 5680, 3)).Follow(avenue, 5680, 5800, 3);
        Auto.Follow(avenue, 5800, 5880, 3).Follow(avenue, 5880, 6140, 6.5).Jump().Land(Along(avenue, 6185));
        Auto.Follow(avenue, 6185, 6240, 4.5).Follow(avenue, 6240, 6300, -4.5).Follow(avenue, 6300, 6360, 4.5);
        Auto.Follow(avenue, 6360, 6480, -2);
        SlideThrough(avenue, 6480, 6530, -2);
        Auto.Follow(avenue, 6530, 6580, -5).LightDash(Along(avenue, 6590, -5) + Vector3{0, 0.6f, 0});
        Auto.Follow(avenue, 6780, 6884, 0).Jump().Land(Along(avenue, 6916)).Follow(avenue, 6916, 7150);
        Auto.Follow(avenue, 7150, 7460, 8).LightDash(Along(avenue, 7470, 8) + Vector3{0, 8.6f, 0});
        Auto.Follow(avenue, 7576, 7690, 8).Follow(avenue, 7690, 7860);
        Auto.RunUntilState(Along(avenue, 7920), "Result");
    }

    /// Slides from `from`, striking whatever stands in the lane, and gets up again at `to`.
    void SlideThrough(const Track& avenue, float from, float to, float side) {
        Auto.Tap("Button B").Follow(avenue, from, to, side).Tap("Button B");
    }

    Pilot Auto{*this};
};

using ViaductTest = RouteTest<ViaductRoute>;
const bool Registered = RegisterStageRoute<ViaductRoute>("gvt_vk");

TEST_F(ViaductTest, TheWholeCityFromTheBoulevardToTheAvenueEarnsRankSAndTheGoldMedal) {
    ASSERT_TRUE(BeginIn("gvt_a_vk"));
    ASSERT_TRUE(PlayTheStage());
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    EXPECT_EQ(Rank, 0) << TotalScore;
    EXPECT_TRUE(SawGoldMedal);
    SaveAndReplay("gvt_a_vk", "gvt_a_vk");
}

// Every tower of the boulevard goes up, both arcades burst, and the wrecks are flung out of the road.
TEST_F(ViaductTest, TheBoulevardSetsItselfOffAsTheLeadGoesBy) {
    ASSERT_TRUE(BeginIn("gvt_a_vk"));
    List<Ref<SceneObject>> wrecks;
    for (const Ref<SceneObject>& metal : FindAllWithTag("Metal")) {
        if (metal->GetComponent<PhysicsObj>()) wrecks.push_back(metal);
    }
    ASSERT_EQ(wrecks.size(), 4u);
    const Vector3 wreckAt = wrecks[0]->Position();
    const Track road = Pilot::TrackAt("Stages/City/Tracks/Boulevard");
    Auto.Follow(road, 0, 326).JumpTo(Along(road, 352)).Follow(road, 352, 826).JumpTo(Along(road, 852));
    ASSERT_TRUE(Auto.Outcome());
    for (int tower = 1; tower <= 20; ++tower) {
        const auto building = FindObject(Format("bldgexplode{:02}", tower));
        ASSERT_TRUE(building) << tower;
        EXPECT_TRUE(building->GetComponent<BldgExplode>()->Explode) << tower;
        if (tower == 13 || tower == 14 || tower > 18) continue; // none, and still bursting as the lead goes by
        EXPECT_TRUE(FindObject(Format("gvtglassbuildbomb{:02}", tower))->GetComponent<GlassBuild>()->Explode) << tower;
    }
    for (int pane = 44; pane <= 55; ++pane) EXPECT_FALSE(FindObject(Format("objectphysics{}", pane))) << pane;
    EXPECT_GT(Length(wrecks[0]->Position() - wreckAt), 3) << "flung";
    EXPECT_TRUE(TakeErrors().empty());
}

// The arcade's walls burst just ahead of the lead, the mall's shop windows as he passes, and the footbridge falls ahead
// of whoever keeps to the street.
TEST_F(ViaductTest, TheArcadesBurstAheadOfTheLead) {
    ASSERT_TRUE(BeginIn("gvt_b_vk"));
    const Track road = Pilot::TrackAt("Stages/City/Tracks/Arcades");
    Auto.Follow(road, 0, 100);
    for (int wall = 1; wall <= 4; ++wall) EXPECT_FALSE(FindObject(Format("physicsglass{:02}", wall))) << wall;
    EXPECT_TRUE(FindObject("physicsglass12")) << "ahead";
    Auto.Follow(road, 100, 600);
    ASSERT_TRUE(Auto.Outcome());
    for (int wall = 1; wall <= 12; ++wall) EXPECT_FALSE(FindObject(Format("physicsglass{:02}", wall))) << wall;
    for (int pane = 22; pane <= 60; ++pane) {
        if (pane % 4 == 1) continue; // 25, 29 and so on are none
        EXPECT_FALSE(FindObject(Format("Physicsglass{}", pane))) << pane;
    }
    EXPECT_FALSE(FindObject("objectphysics25")) << "the footbridge fell";
    EXPECT_TRUE(FindObject("bldgexplode01")->GetComponent<BldgExplode>()->Explode);
    EXPECT_TRUE(TakeErrors().empty());
}

// The high lines: the spring on the bridge to the rail along the awnings, over the break; the ramp in the mall street
// to the footbridge, which stands for whoever takes it, and the spring beyond to the tram's wire.
TEST_F(ViaductTest, TheHighLinesPassAboveTheBreaks) {
    ASSERT_TRUE(BeginIn("gvt_a_vk"));
    const Track boulevard = Pilot::TrackAt("Stages/City/Tracks/Boulevard");
    Teleport(Along(boulevard, 226, 9.5)); // before the cue that bursts the arcade
    Auto.Follow(boulevard, 226, 284, 9.5).RunUntil(Along(boulevard, 300, 9.5), [&] { return State() == "Spring"; });
    Auto.Land(Along(boulevard, 304, 9.5) + Vector3{0, 5.5, 0});
    EXPECT_EQ(State(), "Grinding");
    Auto.Follow(boulevard, 312, 400, 9.5);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, -1) << "carried over the break";

    ASSERT_TRUE(BeginIn("gvt_b_vk"));
    const Track arcades = Pilot::TrackAt("Stages/City/Tracks/Arcades");
    Teleport(Along(arcades, 410, -5));
    Auto.Follow(arcades, 410, 470, -5);
    EXPECT_GT(Player().Position().y, 6) << "on the footbridge";
    EXPECT_TRUE(FindObject("objectphysics25"));
    Auto.Follow(arcades, 470, 500, -5).Follow(arcades, 500, 620, -6).RunUntil(Along(arcades, 650, -6), [&] { return State() == "Spring"; });
    Auto.Land(Along(arcades, 646, -6) + Vector3{0, 5.5, 0});
    EXPECT_EQ(State(), "Grinding") << "on the tram's wire";
    Auto.Follow(arcades, 646, 770, -6);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_TRUE(TakeErrors().empty());
}

// The streets beyond the boulevard and the tram's wire: the spring on the walk to the rail along the awnings, over the
// second barricade and over the first hole, and the spring beside the fliers to the rail on the poles, over the holes
// that they span. Whoever runs on into a hole falls to his death.
TEST_F(ViaductTest, TheBrokenStreetsHaveRailsAboveTheirHoles) {
    struct Case {
        const char* Scene;
        const char* Street;
        float From, Spring, Side, To;
    };
    for (const Case& c : {Case{"gvt_a_vk", "Boulevard", 968, 984, 11, 1062}, {"gvt_a_vk", "Boulevard", 1224, 1242, -6, 1326},
                          {"gvt_b_vk", "Arcades", 878, 894, 11, 990}, {"gvt_b_vk", "Arcades", 1204, 1222, -6, 1310}}) {
        ASSERT_TRUE(BeginIn(c.Scene));
        const Track street = Pilot::TrackAt(Format("Stages/City/Tracks/{}", c.Street));
        Teleport(Along(street, c.From, c.Side));
        Auto.Follow(street, c.From, c.Spring - 6, c.Side);
        Auto.RunUntil(Along(street, c.Spring + 6, c.Side), [&] { return State() == "Spring"; });
        Auto.Land(Along(street, c.Spring + 12, c.Side) + Vector3{0, 5.5, 0});
        EXPECT_EQ(State(), "Grinding") << c.Scene << " " << c.Spring;
        Auto.Follow(street, c.Spring + 12, c.To, c.Side);
        ASSERT_TRUE(Auto.Outcome()) << c.Scene << " " << c.Spring;
        EXPECT_GT(Player().Position().y, -1) << c.Scene << " " << c.Spring;
        EXPECT_GT(street.Nearest(Player().Position()), c.To - 10) << c.Scene << " " << c.Spring;
    }

    const Track street = Pilot::TrackAt("Stages/City/Tracks/Arcades");
    const int lives = Lives();
    const Ref<PlayerBase> faller = Player();
    Teleport(Along(street, 946));
    EXPECT_TRUE(RunUntil([&] { return Player().IsDead; }, 4)) << "into the first hole";
    EXPECT_GT(Player().Position().y, -8) << "dead before the floor of the pit";
    EXPECT_TRUE(RunUntil([&] { return !faller; }, 6) && RunUntilStage("gvt_b_vk"));
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_TRUE(TakeErrors().empty());
}

// The viaduct's third break, from the spring beside its chain of fliers.
TEST_F(ViaductTest, TheSpringBesideTheThirdBreakThrowsClearAcross) {
    ASSERT_TRUE(BeginIn("gvt_c_vk"));
    const Track deck = Pilot::TrackAt("Stages/City/Tracks/Viaduct");
    Teleport(Along(deck, 664, -6));
    Auto.Follow(deck, 664, 682, -6).RunUntil(Along(deck, 690, -6), [&] { return State() == "Spring"; });
    Auto.Land(Along(deck, 726, -6));
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, -1);
}

// The viaduct's other ways over its far breaks: the parapet rail over the fourth, and the spring beside the fifth to
// the rail under its gantries. Holding forward off the dash panel before the fourth drops into the gap.
TEST_F(ViaductTest, TheFarBreaksHaveRailsAboveThemAndNoneIsCrossedByHoldingForward) {
    ASSERT_TRUE(BeginIn("gvt_c_vk"));
    const Track deck = Pilot::TrackAt("Stages/City/Tracks/Viaduct");
    Teleport(Along(deck, 850, 8));
    Auto.Follow(deck, 850, 864, 8).JumpTo(Along(deck, 876, 8));
    EXPECT_EQ(State(), "Grinding") << "on the parapet rail";
    Auto.Follow(deck, 876, 960, 8);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, -1) << "carried over the fourth break";

    Teleport(Along(deck, 1060, -6));
    Auto.Follow(deck, 1060, 1074, -6).RunUntil(Along(deck, 1090, -6), [&] { return State() == "Spring"; });
    Auto.Land(Along(deck, 1096, -6) + Vector3{0, 6, 0});
    EXPECT_EQ(State(), "Grinding") << "on the high rail";
    Auto.Follow(deck, 1096, 1170, -6);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, -1) << "carried over the fifth break";

    ASSERT_TRUE(BeginIn("gvt_c_vk"));
    const int lives = Lives();
    const Ref<PlayerBase> faller = Player();
    Teleport(Along(deck, 836));
    Auto.Follow(deck, 836, 862);
    ASSERT_TRUE(Auto.Outcome());
    Stick(0, 1);
    EXPECT_TRUE(RunUntil([&] { return Player().IsDead; }, 8)) << "fell into the fourth break";
    EXPECT_TRUE(RunUntil([&] { return !faller; }, 6) && RunUntilStage("gvt_c_vk"));
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ViaductTest, TheAvenueRunsAheadOfTheTornadoInSightOfIt) {
    ASSERT_TRUE(BeginIn("gvt_e_vk"));
    const Ref<TornadoChase> tornado = FindObject("tornado01")->GetComponent<TornadoChase>();
    const Track avenue = Pilot::TrackAt("Stages/City/Tracks/Avenue");
    const Ref<SceneObject> robots = FindObject("WestRobots");
    Auto.Follow(avenue, 0, 150, 4.5);
    EXPECT_LT(tornado->Position().x, 0) << "under way";
    EXPECT_LT(Length(tornado->Position() - Player().Position()), 90) << "close enough to be seen";
    RunTheAvenue();
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_FALSE(tornado->Caught);
    // The robots in his lane at the pickets he slid through and at the ends of the trails he dashed along.
    for (const Vector3 robot : {Vector3{-3040, 0, 2}, Vector3{-4776, 0, -1.5f}, Vector3{-4776, 0, 0}, Vector3{-4776, 0, 1.5f},
                                Vector3{-6500, 0, -2}, Vector3{-6776, 0, -6.5f}}) {
        EXPECT_FALSE(StandsAt(*robots, robot)) << Describe(robot);
    }
    EXPECT_TRUE(StandsAt(*robots, {-3040, 0, 6})) << "out of his lane";
    EXPECT_GT(tornado->Speed, 0); // it threw
    EXPECT_TRUE(FindComponent<Trailer>());
    for (const char* tower : {"bldgexplode01", "bldgexplode02", "bldgexplode03"}) {
        EXPECT_TRUE(FindObject(tower)->GetComponent<BldgExplode>()->Explode) << tower;
    }
    for (const char* tower : {"gvtglassbuildbomb01", "gvtglassbuildbomb02", "gvtglassbuildbomb03"}) {
        EXPECT_TRUE(FindObject(tower)->GetComponent<GlassBuild>()->Fire) << tower;
    }
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    SaveAndReplay("gvt_e_vk", "gvt_e_vk");
}

// Beyond the old goal there is more than one way: the girder left over the canal carries whoever steers onto it, a
// flyover's deck carries whoever jumps its break, and the last flyover's whoever dashes along the trail over it; whoever
// falls short of the far side drops to the low road and runs on.
TEST_F(ViaductTest, TheWestEndHasAGirderOverTheCanalAndFlyoversAboveTheLowRoad) {
    struct Case {
        float Start, Side, Jump, To; ///< along the avenue; a jump there, or none for 0
        float LeastHeight;           ///< at `To`
    };
    const Track avenue = Pilot::TrackAt("Stages/City/Tracks/Avenue");
    for (const Case c : {Case{3150, -6.75f, 0, 3400, -1}, {3380, 8, 3786, 3880, 7}, {3380, 8, 0, 3880, -1},
                         {5290, -8, 5686, 5780, 7}, {7180, 8, 0, 7620, -1}}) {
        ASSERT_TRUE(BeginIn("gvt_e_vk"));
        const int lives = Lives();
        Teleport(Along(avenue, c.Start, c.Side));
        if (c.Jump > 0) Auto.Follow(avenue, c.Start, c.Jump, c.Side).Jump().Land(Along(avenue, c.Jump + 64, c.Side));
        Auto.Follow(avenue, c.Jump > 0 ? c.Jump + 64 : c.Start, c.To, c.Side);
        ASSERT_TRUE(Auto.Outcome()) << c.Start;
        EXPECT_GT(Player().Position().y, c.LeastHeight) << c.Start;
        EXPECT_LT(Player().Position().y, c.LeastHeight + 3) << c.Start;
        EXPECT_FALSE(Player().IsDead) << c.Start;
        EXPECT_GE(Lives(), lives) << c.Start;
    }

    // The last flyover's break is too wide for a jump, but a trail of rings spans it.
    ASSERT_TRUE(BeginIn("gvt_e_vk"));
    Teleport(Along(avenue, 7180, 8));
    Auto.Follow(avenue, 7180, 7460, 8).LightDash(Along(avenue, 7470, 8) + Vector3{0, 8.6f, 0}).Follow(avenue, 7576, 7620, 8);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, 7) << "on the far deck";
    EXPECT_TRUE(TakeErrors().empty());
}

// Held back to the slowest pace, the runner is overtaken: the tornado closes in and catches him.
TEST_F(ViaductTest, ARunnerWhoHoldsBackIsCaughtByTheTornado) {
    ASSERT_TRUE(BeginIn("gvt_e_vk"));
    const Ref<TornadoChase> tornado = FindObject("tornado01")->GetComponent<TornadoChase>();
    const int lives = Lives();
    const Ref<PlayerBase> runner = Player();
    Stick(0, -1);
    ASSERT_TRUE(RunUntil([&] { return tornado->Caught; }, 25));
    EXPECT_EQ(State(), "TornadoDeath");
    EXPECT_TRUE(RunUntil([&] { return !runner; }, 6) && RunUntilStage("gvt_e_vk"));
    EXPECT_EQ(Lives(), lives - 1);
}

// Turning the camera mid-run leaves the runner on his way; steered against the side of the avenue, he slides along it
// at speed rather than sticking.
TEST_F(ViaductTest, TheRunnerKeepsHisWayWhateverTheCameraDoesAndSlidesAlongTheSides) {
    ASSERT_TRUE(BeginIn("gvt_e_vk"));
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Player().Position().x < -20; }, 6));
    Hold("Right Stick X");
    RunSeconds(1.5f);
    Release("Right Stick X");
    EXPECT_LT(std::abs(Player().Position().z), 2) << "held to the avenue's line";
    EXPECT_GT(Player().CurSpeed, 50);

    Stick(1, 1); // right, into the pavement's edge at a glancing angle, and held there
    RunSeconds(0.5f);
    Stick(0.15f, 1);
    RunSeconds(2.5f);
    EXPECT_GT(Player().Position().z, 10) << "at the side";
    EXPECT_LT(Player().Position().z, 13.5f);
    EXPECT_GT(Player().CurSpeed, 40) << "sliding along it";
    EXPECT_FALSE(State().IsAnyOf("WallSlam", "Hurt"));
}

TEST_F(ViaductTest, TheProvingGroundHasAnArchwayToTheBoulevard) {
    ASSERT_TRUE(BeginIn("test_a_vk"));
    const Vector3 portal = FindObject("ToAvenue")->Position();
    Teleport(portal - Vector3{0, 0, 6});
    ASSERT_TRUE(Pilot(*this).RunTo(portal + Vector3{0, 0, 3}, 1).Outcome());
    EXPECT_TRUE(RunUntilStage("gvt_a_vk"));
}

/// Teleports there, and expects a fall to the death and the section to be run again.
void ExpectsAFallToDeath(ViaductTest& game, Vector3 beyond) {
    ASSERT_TRUE(game.BeginIn("gvt_e_vk"));
    const int lives = game.Lives();
    const Ref<PlayerBase> faller = game.Player();
    game.Teleport(beyond);
    EXPECT_TRUE(game.RunUntil([&] { return game.Player().IsDead; }, 4)) << Describe(beyond);
    EXPECT_GT(game.Player().Position().y, -40) << Describe(beyond);
    EXPECT_TRUE(game.RunUntil([&] { return !faller; }, 6) && game.RunUntilStage("gvt_e_vk"));
    EXPECT_EQ(game.Lives(), lives - 1) << Describe(beyond);
}

// Behind the start, beside the avenue on either side, into the first gully, and past the goal.
TEST_F(ViaductTest, AFallOffTheAvenueIsADeath) {
    for (const Vector3 beyond : {Vector3{120, 2, 60}, Vector3{-300, 2, 60}, Vector3{-300, 2, -60}, Vector3{-358, -5, 0},
                                 Vector3{-8100, 2, 0}}) {
        ExpectsAFallToDeath(*this, beyond);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

// Into the canal beside its girder, and into the cutting.
TEST_F(ViaductTest, TheCanalAndTheCuttingAreFallsToo) {
    for (const Vector3 beyond : {Vector3{-3330, -5, 2}, Vector3{-5235, -5, -2}}) ExpectsAFallToDeath(*this, beyond);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
