/*
 * Checks objects that take the player over or carry them along: reels, bungees, updrafts, wind
 * roads, water slides and moving floors. A test waits until the ride has hold of the player, lets
 * it run for a set time, then compares position, speed and state with sums written out from the
 * stage's numbers, and checks that the player is let go. The RidesTest cases run once for each
 * frame rate, so those sums have to hold at all of them.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "game/objects/rides/UpDownReel.h"
#include "game/objects/wind/WindRoad.h"
#include "tests/game/objects/GimmickTest.h"

namespace game {
namespace {

class RidesTest : public GimmickRateTest {
public:
    // Jumps and keeps the button down until a ride takes hold. Letting go afterwards matters,
    // since the tests press the same button again to leave the ride.
    void JumpIn() {
        Hold("Button A");
        ASSERT_TRUE(RunUntil([&] { return IsTakenOver(); }, 2));
        Release("Button A");
    }
};
INSTANTIATE_TEST_SUITE_P(, RidesTest, EveryFrameRate);

TEST_P(RidesTest, AReelWindsUpAndLetsGoByAJump) {
    Place("UpDownReel", {0, 14, 0});
    JumpIn();
    EXPECT_EQ(State(), "UpReel");
    RunSeconds(0.5f);
    Player().ImmunityTime = Now() + 1;
    Player().OnHurtEnter(HurtKind::Object); // harmless, so the ride goes on
    RunSeconds(2.5f);
    // The wound-up handle is at 14 - 3 + 1 = 12, and the player hangs 0.75 below it, at 11.25.
    EXPECT_THAT(Player().Position(), IsNear({0, 14 - 3 + 1 - 0.75f, 0}, 0.01f));

    Press("Button A");
    EXPECT_EQ(State(), "Jump");
    EXPECT_FALSE(Player().Object().Parent());
    // Takes the player out of reach, so that the handle comes down empty and is not caught again
    // on its way.
    Teleport({9, 0, 0});
    RunSeconds(2);
    // Let down, the handle is at 14 - 13 + 1 = 2, and it can be homed in on again.
    EXPECT_THAT(The<UpDownReel>()->Handle->Position(), IsNear({0, 14 - 13 + 1, 0}, 0.01f));
    EXPECT_EQ(The<UpDownReel>()->HomingTarget->Tag(), "HomingTarget");
}

TEST_P(RidesTest, AReelDropsWhoeverCannotJumpFromIt) {
    for (const char* character : {"varko_fast", "snow_board"}) {
        // Starting at 1.5 puts these characters within reach of the lowered handle, so they are
        // caught without a jump.
        Setting = {.Character = character, .Start = {0, 1.5f, 0}};
        Place("UpDownReel", {0, 14, 0});
        RunSeconds(3);
        ASSERT_TRUE(IsTakenOver()) << character;
        Stick(0, 1);
        Press("Button A");
        // The press still frees them, but they come down to the ground instead of going into a
        // jump.
        EXPECT_TRUE(RunUntilState("Ground")) << character;
        Stick(0, 0);
        EXPECT_FALSE(Player().Object().Parent());
    }
}

TEST_P(RidesTest, ABungeeDrawsBackAndThrowsAtItsTargetOnce) {
    const Vector3 target{10, 30, 50};
    Place("Bungee", {0, 0, 6}, R"("Spd": 6, "TargetObj": [10, 30, 50])");
    RunIn();
    RunSeconds(3.4f);
    // The bungee stands at z 6, so a player behind z 0 has been drawn back, away from the target.
    EXPECT_LT(Player().Position().z, 0);
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::ObjectEvent);

    // The player is a child of another object while held, so the loss of the parent marks the
    // moment of the throw. Position and height have to be read right then, as the launch direction
    // and the peak are worked out from them.
    ASSERT_TRUE(RunUntil([&] { return !Player().Object().Parent(); }));
    const Vector3 launch = Normalized(target - Player().Position()) * 30;
    const float height = Player().Position().y;
    RunSeconds(0.1f);
    EXPECT_THAT(Velocity(), IsNear(launch, 1.6f));
    // A body thrown upward at speed v rises by v² / (2g) before it falls, so the peak is the
    // release height plus that much.
    EXPECT_NEAR(RideOut(), height + Square(launch.y) / (2 * ArcGravity), 1);
    EXPECT_EQ(State(), "Ground");

    // A full second at the same place does not catch the player again, and the camera is back to
    // normal.
    Visit({0, 0, 6}, 1);
    EXPECT_FALSE(IsTakenOver());
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::Normal);
}

TEST_P(RidesTest, AnUpdraftLiftsToItsHeightOrUntilAJump) {
    Place("WindCollisionBox", {0, 1.6f, 0}, R"("Power": 420, "FloatHeight": 12)");
    JumpIn();
    const float entry = Player().Position().y, start = Now();
    EXPECT_NEAR(RideOut(), entry + 12, 0.4f);
    EXPECT_EQ(State(), "Air");
    // The lift follows a sine wave, and half a wave has a mean of 2 / Pi. That gives -0.25 + 1.114
    // = 0.864 of 420 / 60 = 7, or about 6.05 units a second, so the 12 units take about 1.98
    // seconds.
    const float meanLift = (-0.25f + 1.75f * 2 / Pi) * 420 / 60;
    EXPECT_NEAR(Now() - start, 12 / meanLift, 0.2f);

    ASSERT_TRUE(RunUntilState("Float")); // falling back in
    Press("Button A");
    EXPECT_EQ(State(), "Jump");
}

TEST_F(GimmickTest, AWindSwitchCyclesThroughRoadsThatLastAWhile) {
    // Builds a road of length 60 that starts at the given x. The x is also part of its name, by
    // which the switch finds it.
    const auto road = [](int x) {
        return Format(R"({{"template": "@WindRoad", "name": "Road{0}", "position": [{0}, 0.4, 10], "components": [
            {{"type": "BezierCurve", "Track": {{"pieces": [{{"length": 60}}]}}}},
            {{"type": "WindRoad", "AppearTime": 3, "DisappearTime": 12}}]}})",
                      x);
    };
    Play(Format(R"([{}, {}, {{"template": "@WindSwitch", "name": "Switch", "position": [0, 0, 4],
                     "components": [{{"type": "WindSwitch", "Windroad": ["Road0", "Road9"]}}]}}])",
                road(0), road(9)));
    const auto first = The<WindRoad>("Road0"), second = The<WindRoad>("Road9");
    Visit({0, 0, 20});
    EXPECT_EQ(State(), "Ground") << "a road that is off carries nobody";

    Teleport({0, 0, 0});
    Stick(0, 1);
    // Running over the switch at z 4 turns the first road on, so the hit that follows falls into
    // the switch's rest.
    ASSERT_TRUE(RunUntil([&] { return first->IsOn; }));
    Hit("Switch");
    EXPECT_FALSE(second->IsOn) << "the switch rests for a second";
    ASSERT_TRUE(RunUntilState("Grinding"));
    EXPECT_GT(first->Object().GetComponentsInChildren<ParticleSystem>().back()->ParticleCount(), 40);

    // Waits out that rest, so this second hit counts and moves on to the other road.
    RunSeconds(1);
    Hit("Switch");
    RunSeconds(0.9f);
    EXPECT_TRUE(first->IsOn);
    RunSeconds(0.2f);
    EXPECT_FALSE(first->IsOn);
    // Counted from the second hit, the second road goes off at 0.5 + 3 + 1 = 4.5 seconds, where 3
    // is its AppearTime. Of these 1.1 have passed, and stopping 0.1 early lands at 4.4, while it
    // is still on. The next 0.2 seconds cross the end.
    RunSeconds(0.5f + 3 + 1 - 1.1f - 0.1f);
    EXPECT_TRUE(second->IsOn);
    RunSeconds(0.2f);
    EXPECT_FALSE(second->IsOn);

    for (int count = 0; count < 5; ++count) first->OnPathEnable();
    // Enabling the road again and again does not add up: the timer stays at DisappearTime.
    EXPECT_EQ(first->Timer, 12);
}

TEST_F(GimmickTest, AWaterSlideCarriesTheLeadPastABooster) {
    Play(
        R"([{"template": "@WaterSlider", "position": [0, 1, 30], "components": [{"type": "WaterSlider", "Path": "Pond"}]},
              {"template": "@WaterslideBooster", "name": "Booster", "position": [0, 1.3, 45]},
              {"name": "Stage", "children": [{"name": "Splines", "children": [{"name": "Pond", "components": [
                {"type": "BezierCurve", "Track": {"points": [[0, 1, 30], [0, 1, 100]]}}]}]}]}])");
    Stick(0, 1);
    ASSERT_TRUE(RunUntilState("WaterSlide"));
    // The booster is at z 45, so it has been passed here. It is used up, as the last check shows.
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 46; }));
    EXPECT_NEAR(Player().CurSpeed, 40, 2);
    ASSERT_TRUE(RunUntil([&] { return State() != "WaterSlide"; }));
    // The slide lets go at the end of its path, z 100.
    EXPECT_NEAR(Player().Position().z, 100, 1);
    EXPECT_FALSE(FindObject("Booster"));
}

// Floors

TEST_P(RidesTest, ABeltCarriesBothWaysAndOnlyThoseWhoStandOnIt) {
    // Forward runs for 1.5 seconds. The first reading covers 0.2 to 0.7 seconds after the player
    // lands on the belt, and the second starts at 1.6, when the belt has turned round.
    Place("Belt", {0, 0.05f, 30}, R"("Forward": 2, "Backward": 1, "Time1": 1.5)");
    Visit({0, 0.05f, 25});
    const auto drift = [&] {
        const float before = Player().Position().z;
        RunSeconds(0.5f);
        // Half a second of movement, doubled, is the speed per second.
        return (Player().Position().z - before) * 2;
    };
    EXPECT_NEAR(drift(), 5, 0.2f);
    RunSeconds(0.9f);
    EXPECT_NEAR(drift(), -2.5f, 0.2f);
    Visit({9, 0, 25});
    EXPECT_NEAR(drift(), 0, 0.01f);
}

TEST_P(RidesTest, AMovingFloorTakesItsRiderAlong) {
    Place("MovingFloor", {0, 3, 20}, R"("Disappear_Time": 0, "On_Time": 1, "Appear_Time": 2, "Off_Time": 1)");
    // At 0.7 seconds the floor has not left z 20 yet. At 3.3 it has gone 6.3 back, and the player
    // has come along without touching the stick.
    Visit({0, 3.2f, 20}, 0.7f);
    EXPECT_THAT(Player().Position(), IsNear({0, 3.25f, 20}, 0.05f));
    RunSeconds(2.6f);
    EXPECT_THAT(Player().Position(), IsNear({0, 3.25f, 20 - 6.3f}, 0.2f));
}

TEST_F(GimmickTest, AJumpAlongAnAligningWallTurnsThePlayerOntoIt) {
    // Turned by -10 degrees, the wall closes in on the player's path as z grows: at z 15 its
    // middle line is at about x 2.1, down from 3.
    Place("WallAlign", {3, 0, 10}, "", R"("rotation": [0, -10, 0])");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 15; }));
    Hold("Button A");
    ASSERT_TRUE(RunUntil([&] { return Player().IsOnWall; }, 2));
    EXPECT_EQ(State(), "Ground");
    // On the wall the player's up is the wall's outward side, and the state is still "Ground".
    EXPECT_THAT(Player().Up(), IsNear(-FindObject("It")->Right(), 0.01f));
}

} // namespace
} // namespace game
