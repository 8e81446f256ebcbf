#include "game/core/flow/GameManager.h"
#include "game/core/story/GameData.h"
#include "game/objects/rings/Ring.h"
#include "game/setpieces/jungle/Eagle.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

class WildsRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    /// Up the cliffs, through the wood, over the gorge by eagle and along the second ridge, and along the ravine's trail
    /// to the goal.
    testing::AssertionResult PlayTheStage() {
        ClimbTheCliffs();
        RunTheWood();
        CrossTheGorge();
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        const Ref<SceneObject> gorgeEagle = FindObject("eagle03"); // it carried him over, and flew off
        EXPECT_TRUE(!gorgeEagle || gorgeEagle->GetComponent<Eagle>()->EagleState == Eagle::State::FlyAway);
        RunTheSecondRidge();
        if (auto reached = OnInto(Auto, "zlw_b_vk"); !reached) return reached;
        RunTheTrail();
        return Auto.Outcome();
    }

    static int Rings() { return GameManager::Instance()->_PlayerData.rings; }

    /// Rings still standing well above the trail.
    int RingsAloft() const {
        int count = 0;
        for (const Ref<Ring>& ring : FindComponents<Ring>())
            count += ring->Position().y > Trail.At(Trail.Nearest(ring->Position(), 0, Trail.Length())).Position.y + 6;
        return count;
    }

    bool IsInLotus() { return Player().StateMachine->Current().MethodName == "StateLotus"; }

    /// Section A: through the curtain, up the cliff by the lotus, over the balance, and across the gorge by eagle.
    void ClimbTheCliffs() {
        Auto.RunTo({0, 0, 26}).RunUntil({0, 0, 34}, [&] { return IsInLotus(); });
        Auto.Await([&] { return Velocity().y > 5; }).Land({0, 10, 52}).RunTo({0, 10, 71});
        Auto.JumpTo({0, 10, 82}).JumpTo({0, 10, 90}).RunTo({0, 10, 100}).RunUntil({0, 10, 117}, [&] {
            return State() == "Hold";
        });
        Auto.Await([&] { return State() != "Hold"; }).Land({0, 0, 222}).RunTo({0, 0, 280}).RunUntil({0, 0, 302}, [&] {
            return IsInLotus();
        });
        Auto.Await([&] { return Velocity().y > 5; }).Land({0, 10, 322});
    }

    /// On the trail beyond the first section's plateau, up to the ruined grove.
    void RunTheWood() {
        Auto.RunTo({0, 10, 372}).Follow(Wood, 0, 355);
        CrossTheBalance(382, Wood);
        Auto.Follow(Wood, 398, 910).RunUntil(At(924, 1.5f, 0, Wood), [&] { return IsInLotus(); });
        Auto.Await([&] { return Velocity().y > 5; }).Land(At(940, 0, 0, Wood)).Follow(Wood, 940, 1222);
    }

    /// Through the grove's guards, over the second balance, and past the fliers to the gorge, over it by eagle.
    void CrossTheGorge() {
        Auto.Fight(At(1250, 0, 0, Wood), 24).Follow(Wood, 1266, 1300);
        CrossTheBalance(1342, Wood);
        Auto.Follow(Wood, 1358, 1444).Fight(At(1466, 0, 0, Wood), 16).Follow(Wood, 1476, 1534);
        Auto.RunUntil(At(1552, 0, 0, Wood), [&] { return State() == "Hold"; });
        Auto.Await([&] { return State() != "Hold"; }).Land(At(1782, 0, 0, Wood));
    }

    /// Up onto the second ridge by its lotus, along it, and down to the way on.
    void RunTheSecondRidge() {
        Auto.RunUntil(At(1790, 7, 0, Wood), [&] { return IsInLotus(); });
        Auto.Await([&] { return Velocity().y > 5; }).Land(At(1810, 11.5f, 9, Wood)).Follow(Wood, 1810, 1984, 11.5f);
        Auto.Follow(Wood, 1984, 2070);
    }

    Vector3 At(float distance, float side = 0, float up = 0) const { return At(distance, side, up, Trail); }
    static Vector3 At(float distance, float side, float up, const Track& track) {
        const Pose pose = track.At(distance);
        return pose * Vector3{side, up, 0};
    }

    /// Two pans over a gap, 10 apart.
    void CrossTheBalance(float middle) { CrossTheBalance(middle, Trail); }
    void CrossTheBalance(float middle, const Track& track) {
        Auto.Follow(track, middle - 30, middle - 14)
            .JumpTo(At(middle - 5, 0, 0, track))
            .JumpTo(At(middle + 5, 0, 0, track));
        Auto.JumpTo(At(middle + 16, 0, 0, track));
    }

    /// Section B by its low ways, fighting nothing that it need not.
    void RunTheTrail() {
        Auto.Follow(Trail, 0, 500);
        CrossTheBalance(540);
        Auto.Follow(Trail, 556, 788).RunUntil(At(795), [&] { return State() == "Hold"; });
        Auto.Await([&] { return State() != "Hold"; }).Land(At(912)).Follow(Trail, 912, 1270);
        CrossTheBalance(1302);
        Auto.Follow(Trail, 1318, 1606).RunUntil(At(1614, 1.5f), [&] { return IsInLotus(); });
        Auto.Await([&] { return Velocity().y > 5; }).Land(At(1626)).Follow(Trail, 1626, 1690);
        // The temple's guards keep the cage over the spring.
        Auto.Fight(At(1710), 25).RunUntilState(At(1730), "Spring").Land(At(1768)).Follow(Trail, 1768, 1870);
        Auto.RunUntilState(At(1890), "Result");
    }

    const Track Wood = Pilot::TrackAt("Stages/Jungle/Tracks/Wood");
    const Track Trail = Pilot::TrackAt("Stages/Jungle/Tracks/Ravine");
    Pilot Auto{*this};
};

using Wilds = RouteTest<WildsRoute>;
const bool Registered = RegisterStageRoute<WildsRoute>("zlw_vk");

TEST_F(Wilds, TheRunFromTheFirstSectionThroughTheSecondEarnsRankSAndTheMedal) {
    ASSERT_TRUE(BeginIn("zlw_a_vk"));
    ASSERT_TRUE(PlayTheStage());
    // The eagle carried the lead over the gorge, and the beaten guards let the cage off the temple's spring.
    const auto eagle = FindComponent<Eagle>();
    EXPECT_TRUE(!eagle || eagle->EagleState == Eagle::State::FlyAway);
    EXPECT_FALSE(FindObject("Warden"));
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    EXPECT_EQ(Rank, 0);
    EXPECT_TRUE(SawGoldMedal);
    EXPECT_TRUE(GameData::Instance()->Varko.HasFlag("zlw_vk"));
    SaveAndReplay("zlw_a_vk", "zlw_a_vk");
}

// The high ways: the lotus at the ridge's foot flings the lead up onto it, and the one in the pond up to the canopy
// walk, each with its rings.
TEST_F(Wilds, TheLotusesLeadUpToTheRidgeAndTheCanopy) {
    ASSERT_TRUE(BeginIn("zlw_b_vk"));
    Auto.Follow(Trail, 0, 212).RunUntil(At(226, 7), [&] { return IsInLotus(); });
    Auto.Await([&] { return Velocity().y > 5; }).Land(At(246, 11.5f, 9)).Follow(Trail, 246, 410, 11.5f);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, At(410).y + 8) << "on the ridge";
    const int ridgeRings = Rings();
    EXPECT_GE(ridgeRings, 10);

    Teleport(At(1000));
    Auto.Follow(Trail, 1000, 1008).RunUntil(At(1018, 15), [&] { return IsInLotus(); });
    Auto.Await([&] { return Velocity().y > 5; }).Land(At(1034, 15, 8.5f));
    ASSERT_TRUE(Auto.Outcome());
    const int canopyRings = RingsAloft();
    Auto.Follow(Trail, 1034, 1170, 15);
    ASSERT_TRUE(Auto.Outcome());
    EXPECT_GT(Player().Position().y, At(1170).y + 8) << "on the canopy walk";
    EXPECT_LE(RingsAloft(), canopyRings - 10) << "collected along the walk";
}

} // namespace
} // namespace game
