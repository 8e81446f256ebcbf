#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

Track OceanTrack(std::string_view name) { return Pilot::TrackAt(Format("Stages/Ocean/Tracks/{}", name)); }

class Ocean : public PlaythroughTest {
public:
    void RunToTheCliffTop() {
        Auto.Follow(OceanTrack("Pier"), 0, 244).RunTo({0, 0, 263}).JumpTo({0, 0, 284});
        Auto.HomingChain(3, {0, 0, 320}).Land({0, 0, 320}).RunUntilState({0, 0, 333}, "WideSpring").Land({0, 0, 348});
    }

    void TakeTheLowRoad() {
        Auto.RunThrough({{0, 0, 370}, {21, 0, 400}, {22, 0, 425}, {8, 0, 448}, {0, 0, 462}});
        Auto.RunUntilState({0, 0, 474}, "WideSpring").Land({0, 0, 488});
    }

    void TakeTheHighRoad() {
        Auto.RunTo({0, 0, 365}).HomingChain(4, {0, 0, 415}).Land({0, 0, 412});
        Auto.LightDash({0, 0, 422}).Land({0, 0, 495});
    }

    /// Keeps to the lines of rings, which lead past the cargo.
    void RaceToTheGoal() {
        const Track causeway = OceanTrack("Causeway"), reef = OceanTrack("Reef");
        Auto.Follow(causeway, 40, 160).Follow(causeway, 160, 340, 5).Follow(causeway, 340, 520, -5);
        Auto.Follow(causeway, 520, 830).LightDash(causeway.At(855).Position).Follow(causeway, 960, 1698);
        Auto.Follow(reef, 0, 160).Follow(reef, 160, 285, -5).Follow(reef, 285, 435, 5).Follow(reef, 435, 1280);
        Auto.RunUntilState(reef.At(1320).Position, "Result");
    }

    void RunOnToTheGlassGate() {
        Auto.Follow(OceanTrack("Chute"), 0, 355).Land({258, 0, 650.7f});
        Auto.RunTo(Pilot::PlaceOf("BridgeSwitch"), 1).RunTo({300, 0, 650.7f}).Follow(OceanTrack("Beacon"), 0, 735);
    }

    Pilot Auto{*this};
};

TEST_F(Ocean, TheHighRoadEarnsRankSAndTheGoldMedal) {
    ASSERT_TRUE(Begin(0));
    RunToTheCliffTop();
    TakeTheHighRoad();
    RunOnToTheGlassGate();
    ASSERT_TRUE(Auto.Outcome());
    ASSERT_TRUE(RunUntilStage("hqz_b_vk"));
    RaceToTheGoal();
    ASSERT_TRUE(Auto.Outcome());
    ASSERT_TRUE(ReturnToMenu());
    EXPECT_EQ(Rank, 0);
    EXPECT_TRUE(SawGoldMedal);
    SaveAndReplay("hqz");
}

TEST_F(Ocean, TheLowRoadLeadsOnToo) {
    ASSERT_TRUE(BeginIn("hqz_a_vk"));
    RunToTheCliffTop();
    TakeTheLowRoad();
    RunOnToTheGlassGate();
    ASSERT_TRUE(Auto.Outcome());
}

} // namespace
} // namespace game
