/*
 * Plays one section from its start to the "Result" state with a single Pilot working along the
 * track by distance, then goes back to the menu.
 */
#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

using FoundryTest = PlaythroughTest;

TEST_F(FoundryTest, TheMetalDoubleBoostsHomesAndDashesToTheGoal) {
    ASSERT_TRUE(BeginIn("test_metal_vk"));
    const Track road = Pilot::TrackAt("Stages/Foundry/Causeway");
    const auto at = [&](float distance) { return road.At(distance).Position; };

    Pilot pilot(*this);
    pilot.Follow(road, 20, 50);
    // Held across the whole leg, so "Boost" can be read before the release.
    Hold("Button B");
    pilot.Follow(road, 50, 120);
    EXPECT_EQ(State(), "Boost");
    Release("Button B");

    pilot.Follow(road, 120, 466).HomingChain(5, at(512)).Land(at(512));
    pilot.LightDash(at(554)).Follow(road, 612, 680).RunUntilState(at(700), "Result").Wait(3);
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_TRUE(ReturnToMenu());
}

} // namespace
} // namespace game
