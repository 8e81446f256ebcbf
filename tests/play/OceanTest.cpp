#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

Track OceanTrack(std::string_view name) { return Pilot::TrackAt(Format("Stages/Ocean/Tracks/{}", name)); }

class Ocean : public PlaythroughTest {
public:
    void RunToTheCliffTop() {
        Auto.Follow(OceanTrack("Pier"), 0, 244).RunTo({0, 0, 263}).JumpTo({0, 0, 284});
        Auto.RunTo({0, 0, 292}).JumpTo({0, 0, 312}).RunUntilState({0, 0, 333}, "WideSpring").Land({0, 0, 348});
    }

    void TakeTheLowRoad() {
        Auto.RunThrough({{0, 0, 370}, {21, 0, 400}, {22, 0, 425}, {8, 0, 448}, {0, 0, 462}});
        Auto.RunUntilState({0, 0, 474}, "WideSpring").Land({0, 0, 488});
    }

    void RunOnToTheGlassGate() {
        Auto.Follow(OceanTrack("Chute"), 0, 355).Land({258, 0, 650.7f});
        Auto.RunTo(Pilot::PlaceOf("BridgeSwitch"), 1).RunTo({300, 0, 650.7f}).Follow(OceanTrack("Beacon"), 0, 735);
    }

    Pilot Auto{*this};
};

TEST_F(Ocean, TheLowRoadLeadsOnToo) {
    ASSERT_TRUE(BeginIn("hqz_a_vk"));
    RunToTheCliffTop();
    TakeTheLowRoad();
    RunOnToTheGlassGate();
    ASSERT_TRUE(Auto.Outcome());
}

} // namespace
} // namespace game
