/*
 * Drives a run through the desert stage from the road to the goal, in four legs that each start
 * near where the one before leaves the player, so their order is fixed. One pilot, Auto, carries
 * the run through them, and its outcome is read at the end. The oasis is another way on from the
 * rampart, taken in place of the aqueduct by a test of its own.
 */
#include "game/objects/swings/Tarzan.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

constexpr std::string_view ShieldButton = "Right Trigger";

Track DesertTrack(std::string_view name) { return Pilot::TrackAt(Format("Stages/Desert/Tracks/{}", name)); }

class DesertRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    /// From the road to the rampart by the aqueduct and the temple, and down the skyway to the goal.
    testing::AssertionResult PlayTheStage() {
        RunToTheRampart();
        TakeTheAqueduct();
        ClimbTheTemple();
        RunDownToTheGoal();
        return Auto.Outcome();
    }

    /// Follows a stretch of track with the shield up.
    void Cross(const Track& track, float from, float to) {
        // The shield is up only for this stretch, so callers alternate it with plain Follow calls:
        // on the road it is held from 405 to 480 and from 540 to 606.
        Hold(ShieldButton);
        Auto.Follow(track, from, to);
        Release(ShieldButton);
    }

    void RunToTheRampart() {
        Auto.Follow(Road, 0, 405);
        Cross(Road, 405, 480);
        Auto.Follow(Road, 480, 540);
        Cross(Road, 540, 606);
        Auto.Follow(Road, 606, 654).Fight({0, 3, 671}, 25);
        Auto.RunUntilState(Pilot::PlaceOf("SquareSpring"), "Spring").Land({0, 15, 708});
    }

    void CrossTheOasis() {
        const Track way = DesertTrack("Oasis");
        Auto.RunThrough({{0, 0, 730}, {0, 0, 806}});
        Cross(way, 0, 98);
        Auto.Follow(way, 98, 130);
        Cross(way, 130, 210);
        Auto.Follow(way, 210, 240);
        Cross(way, 240, 300);
        Auto.RunTo({0, 14, 1170});
    }

    void TakeTheAqueduct() {
        const Track aqueduct = DesertTrack("Aqueduct");
        Auto.LightDash({7, 15, 716}).Land({34, 19, 800}).Follow(aqueduct, 20, 114);
        Auto.HomingChain(4, {34, 19, 940}).Land({34, 19, 930}).Follow(aqueduct, 152, 390).RunThrough({{8, 14, 1183}});
    }

    void ClimbTheTemple() {
        const auto vine = FindComponent<Tarzan>();
        Auto.RunTo({0, 14, 1192}).HomingChain(1, vine->Position());
        // Button A goes up before the wait, so that the tap once CanJump is true is a fresh press.
        Release("Button A");
        Auto.Await([&] { return vine->CanJump; }).Tap("Button A").Land({0, 22, 1240});
        Auto.RunTo({0, 22, 1249}).HomingChain(6, {0, 32, 1300}).Land({0, 32, 1298});
        Auto.RunUntilState(Pilot::PlaceOf("TowerSpring"), "Spring").Land({0, 58, 1332});
        Auto.RunUntilState(Pilot::PlaceOf("Sling"), "Bungee").Land({-115, 50, 1340});
    }

    void RunDownToTheGoal() {
        const Track way = DesertTrack("EmberSea");
        // Two separate tracks: distances start over at 0 after the first one's 578.
        Auto.Follow(DesertTrack("Skyway"), 0, 578).Follow(way, 0, 22);
        Cross(way, 22, 114);
        Auto.Follow(way, 114, 146);
        Cross(way, 146, 240);
        Auto.Follow(way, 240, 272);
        Cross(way, 272, 350);
        Auto.RunUntilState(Pilot::PlaceOf("GoalRing"), "Result");
    }

    Pilot Auto{*this};
    // Looked up when the route is built; the other tracks are looked up in the legs that use them.
    const Track Road = DesertTrack("Road");
};

using Desert = RouteTest<DesertRoute>;
const bool Registered = RegisterStageRoute<DesertRoute>("kzm_vk");

TEST_F(Desert, TheHighRoadEarnsRankS) {
    ASSERT_TRUE(Begin(1));
    ASSERT_TRUE(PlayTheStage());
    ASSERT_TRUE(ReturnToMenu());
    ExpectFollowersKeptUp(20);
    EXPECT_EQ(Rank, 0);
    SaveAndReplay("kzm");
}

// Ends at z 1170, short of the goal, so neither a rank nor the return to the menu is checked.
TEST_F(Desert, TheShieldCarriesThePairOverTheOasis) {
    ASSERT_TRUE(BeginIn("kzm_a_vk"));
    RunToTheRampart();
    CrossTheOasis();
    EXPECT_TRUE(Auto.Outcome());
}

} // namespace
} // namespace game
