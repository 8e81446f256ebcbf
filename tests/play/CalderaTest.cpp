/*
 * Sends a scripted pilot through the volcano stage to the goal, checks what the route set off,
 * then saves and replays the run. The pilot's steps follow one another along z, and Outcome tells
 * whether they succeeded before anything else is checked.
 */
#include "game/objects/switches/Door.h"
#include "game/setpieces/volcano/Flame.h"
#include "game/setpieces/volcano/Volcano.h"
#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

using CalderaTest = PlaythroughTest;

TEST_F(CalderaTest, TheCalderaRunsFromTheStartToTheGoal) {
    ASSERT_TRUE(BeginIn("ypd_b_vk"));
    Pilot pilot(*this);
    const Ref<FlameSingle> lone = FindComponent<FlameSingle>();
    pilot.RunTo({0, 0, 16}).HomingChain(1, {0, 0, 30}).Land({0, 0, 34});
    pilot.RunThrough({{0, 0, 60}, {0, 0, 96}}).RunTo({0, 0, 102});
    // Five hops, 6 apart: each homes in on a target 2 beyond z and lands 1 beyond that.
    for (float z : {108, 114, 120, 126, 132}) {
        pilot.HomingChain(1, {0, 0, z + 2}).Land({0, 0, z + 3});
    }
    pilot.Await([&] { return FindComponents<FlameSequence>().empty(); });
    pilot.RunTo({0, 0, 156}).RunThrough({{0, 0, 190}, {0, 0, 232}}).RunUntilState({0, 0, 275}, "Result");
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_TRUE(lone && (lone->Activated || lone->Destroyed)); // lit on the way
    EXPECT_TRUE(FindObject("ypd_door04")->GetComponent<Door>()->Opened);
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    SaveAndReplay("ypd_b_vk", "ypd_b_vk");
}

} // namespace
} // namespace game
