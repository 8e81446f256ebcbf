#include "game/setpieces/city/Scenery.h"
#include "game/setpieces/city/TornadoChase.h"
#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

using ViaductTest = PlaythroughTest;

TEST_F(ViaductTest, TheAvenueRunsFromTheStartToTheGoalAheadOfTheTornado) {
    ASSERT_TRUE(BeginIn("gvt_e_vk"));
    const Ref<TornadoChase> tornado = FindObject("tornado01")->GetComponent<TornadoChase>();
    Pilot pilot(*this);
    pilot.RunTo({-30, 0, 0});
    EXPECT_LT(tornado->Position().x, 39); // under way
    pilot.RunTo({-106, 0, 0});
    EXPECT_TRUE(FindComponent<FlyBillboard>()); // torn loose above the lead
    pilot.RunTo({-192, 0, 0}).JumpTo({-216, 0, 0}).RunTo({-400, 0, 0}).RunUntilState({-615, 0, 0}, "Result");
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_FALSE(tornado->Caught);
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

// Behind the start, beside the avenue on either side, and past the goal.
TEST_F(ViaductTest, AFallOffTheAvenueIsADeath) {
    for (const Vector3 beyond : {Vector3{120, 2, 60}, Vector3{-300, 2, 60}, Vector3{-300, 2, -60}, Vector3{-700, 2, 0}}) {
        ASSERT_TRUE(BeginIn("gvt_e_vk"));
        const int lives = Lives();
        const Ref<PlayerBase> faller = Player();
        Teleport(beyond);
        EXPECT_TRUE(RunUntil([&] { return Player().IsDead; }, 4)) << Describe(beyond);
        EXPECT_GT(Player().Position().y, -40) << Describe(beyond);
        EXPECT_TRUE(RunUntil([&] { return !faller; }, 6) && RunUntilStage("gvt_e_vk"));
        EXPECT_EQ(Lives(), lives - 1) << Describe(beyond);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
