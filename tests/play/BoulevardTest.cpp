#include "game/setpieces/city/Scenery.h"
#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

using BoulevardTest = PlaythroughTest;

Vector3 Along(const Track& track, float at, float side = 0) {
    const Pose pose = track.At(at);
    return pose.Position + pose.Rotation * Vector3{side, 0, 0};
}

// Down the boulevard, over the break in the bridge, to the way into the arcades: every tower has gone up, both arcades
// have burst, and the wrecks have been flung out of the road.
TEST_F(BoulevardTest, TheBoulevardRunsFromTheSquareToTheArcadesAsTheCitySetsItselfOff) {
    ASSERT_TRUE(BeginIn("gvt_a_vk"));
    const Track road = Pilot::TrackAt("Stages/City/Tracks/Boulevard");
    const List<Ref<SceneObject>> wrecks = FindAllWithTag("Metal");
    ASSERT_EQ(wrecks.size(), 4u);
    const Vector3 wreckAt = wrecks[0]->Position();

    Pilot pilot(*this);
    pilot.Follow(road, 0, 326).JumpTo(Along(road, 352)).Follow(road, 352, 650);
    ASSERT_TRUE(pilot.Outcome());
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

// Through the arcade, whose walls burst ahead of the lead, and down the mall street under the footbridge, which falls
// ahead of whoever keeps to the street.
TEST_F(BoulevardTest, TheArcadesRunFromThePlazaToTheViaductThroughWallsOfGlass) {
    ASSERT_TRUE(BeginIn("gvt_b_vk"));
    const Track road = Pilot::TrackAt("Stages/City/Tracks/Arcades");
    Pilot pilot(*this);
    pilot.Follow(road, 0, 100);
    for (int wall = 1; wall <= 4; ++wall) EXPECT_FALSE(FindObject(Format("physicsglass{:02}", wall))) << wall;
    EXPECT_TRUE(FindObject("physicsglass12")) << "ahead";
    pilot.Follow(road, 100, 600);
    ASSERT_TRUE(pilot.Outcome());
    for (int wall = 1; wall <= 12; ++wall) EXPECT_FALSE(FindObject(Format("physicsglass{:02}", wall))) << wall;
    for (int pane = 22; pane <= 60; ++pane) {
        if (pane == 25 || pane == 29 || pane == 33 || pane == 37 || pane == 41 || pane == 45 || pane == 49 || pane == 53 || pane == 57) continue;
        EXPECT_FALSE(FindObject(Format("Physicsglass{}", pane))) << pane;
    }
    EXPECT_FALSE(FindObject("objectphysics25")) << "the footbridge fell";
    EXPECT_TRUE(FindObject("bldgexplode01")->GetComponent<BldgExplode>()->Explode);
    EXPECT_TRUE(RunUntilStage("gvt_c_vk"));
    EXPECT_TRUE(TakeErrors().empty());
}

// Along the viaduct: the first break is crossed on a parapet rail, the second by the spring and the gantry rail.
TEST_F(BoulevardTest, TheViaductRunsOverBothBreaksToTheAvenue) {
    ASSERT_TRUE(BeginIn("gvt_c_vk"));
    const Track deck = Pilot::TrackAt("Stages/City/Tracks/Viaduct");
    Pilot pilot(*this);
    pilot.Follow(deck, 0, 174, -8).JumpTo(Along(deck, 186, -8)).Follow(deck, 186, 300, -8);
    EXPECT_TRUE(pilot.Outcome());
    pilot.Follow(deck, 300, 420).RunUntil(Along(deck, 440), [&] { return Player().Position().y > 3; });
    pilot.Land(Along(deck, 448) + Vector3{0, 6, 0});
    EXPECT_EQ(State(), "Grinding");
    pilot.Follow(deck, 448, 600);
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_TRUE(RunUntilStage("gvt_e_vk"));
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
