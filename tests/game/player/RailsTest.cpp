/*
 * Puts players on rails built from JSON track pieces and checks how they get on, ride, switch,
 * jump and leave. GrindingTest repeats its rides at several frame rates, mostly by dropping the
 * player from just above a rail and waiting for the Grinding state. RailsTest looks at the sampled
 * path itself and at rails that cannot be ridden or that vanish under the rider. A rider's
 * position is expected a quarter of a unit above the line of the rail.
 */
#include "game/objects/rails/RailSystem.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/EffectsBase.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

/// A rail that starts at `start` and is laid from these pieces.
std::string Rail(std::string_view name, std::string_view start, std::string_view pieces, bool unswitchable = false) {
    // Gives one scene object without the list's brackets, so that callers can join several with
    // commas. The pieces are put inside a list of their own and may likewise be several.
    return Format(R"({{"template": "@Rail", "name": "{}", "components": [
        {{"type": "BezierCurve", "Track": {{"start": {}, "pieces": [{}]}}}},
        {{"type": "RailCollision", "Unswitchable": {}}}]}})",
                  name, start, pieces, unswitchable ? "true" : "false");
}

constexpr std::string_view Straight = R"({"length": 300})";

class GrindingTest : public FrameRatePlayTest {
protected:
    /// Drops the player onto one of the rails.
    void DropOnto(const std::string& rails, Vector3 feet) {
        Play("[" + rails + "]", {.Start = feet});
        ASSERT_TRUE(RunUntilState("Grinding", 2));
    }
    Name RailName() const { return Player().RailSystem->Object().GetName(); }
};
INSTANTIATE_TEST_SUITE_P(, GrindingTest, EveryFrameRate);

TEST_P(GrindingTest, ARunnerRidesAWindingRailToItsEndAndFliesOff) {
    Play("[" + Rail("Winding", "[0, 0.3, 40]", R"({"length": 20, "rise": 5}, {"length": 30, "turn": 90},
                                                  {"length": 10, "pitch": -20}, {"length": 5})") +
         "]");
    Stick(0, 1);
    ASSERT_TRUE(RunUntilState("Grinding"));
    Stick(0, 0);
    EXPECT_NEAR(Player().GrindSpeed, Player().TopSpeed, 0.5f);
    // Held on to past the ride, so that the last check can see the sparks gone after he has left
    // the rail.
    const auto sparks = Player().PlayerManager->FXBase->RailParticles;
    EXPECT_TRUE(sparks);

    // Read while the player is still on the rail; 1 stands for its far end.
    const Vector3 end = Player().RailSystem->GetRailData(1).position;
    ASSERT_TRUE(RunUntil([&] { return State() != "Grinding"; }));
    EXPECT_EQ(State(), "SlowFall");
    EXPECT_THAT(Player().Position(), IsNear(end, 1));
    // He must not be caught again by the rail he has just left. The turn of 90 degrees points him
    // along x, so flying on carries him past the end that way.
    EXPECT_FALSE(RunUntilState("Grinding", 1.5f));
    EXPECT_GT(Player().Position().x, end.x + 2);
    EXPECT_FALSE(sparks);
}

TEST_P(GrindingTest, ARiderWhoFacesAgainstTheRailRidesItBackward) {
    // Turned by 180 degrees, the track runs from z 100 down to -100, while the player faces up the
    // z axis. His direction on the rail is therefore -1 although he moves forward.
    DropOnto(R"({"template": "@Rail", "rotation": [0, 180, 0], "components": [
        {"type": "BezierCurve", "Track": {"start": [0, 5, -100], "pieces": [{"length": 200}]}}]})",
             {0.3f, 6, 0.4f});
    EXPECT_EQ(Player().GrindDir, -1);
    RunSeconds(1);

    // From rest, each step makes up a sixtieth of what the base speed is ahead.
    EXPECT_NEAR(Player().GrindSpeed, 23 * (1 - std::pow(59 / 60.0f, 60.0f)), 0.3f);
    EXPECT_THAT(Player().Position().WithZ(0), IsNear({0, 5.25f, 0}, 0.01f));
    EXPECT_GT(Player().Position().z, 8);
}

TEST_P(GrindingTest, ATrickAddsSpeedOnceAndAJumpLeavesTheRail) {
    DropOnto(Rail("Curved", "[0, 5, -5]", R"({"length": 10}, {"length": 200, "turn": 300})"), {0, 6, 0});
    RunSeconds(1);
    const float before = Player().GrindSpeed;
    Press("Button X");
    // The second press comes during the first trick and must add nothing: the gain is 15 * 0.75 =
    // 11.25 once, not twice.
    Press("Button X");
    EXPECT_NEAR(Player().GrindSpeed, before + 15 * 0.75f, 0.3f);

    Hold("Button A");
    ASSERT_TRUE(RunUntilState("Jump", 0.1f));
    // The jump has to clear the rail without being caught by it at once.
    EXPECT_FALSE(RunUntilState("Grinding", 0.3f));
    EXPECT_GT(Player().Position().y, 6.5f);
}

TEST_P(GrindingTest, TheStickHopsToANeighbourUnlessItIsUnswitchable) {
    DropOnto(Rail("Middle", "[0, 5, -5]", Straight) + "," + Rail("Right", "[3, 5, -5]", Straight) + "," +
                 Rail("Left", "[-3, 5, -5]", Straight, true),
             {0, 6, 0});
    // The left rail is as near as the right one, so staying on the middle one can come only from
    // its Unswitchable setting.
    Stick(-1, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(RailName(), "Middle");

    Stick(1, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(RailName(), "Right");
    EXPECT_THAT(Player().Position().WithZ(0), IsNear({3, 5.25f, 0}, 0.01f));
}

using RailsTest = PlayTest;

TEST_F(RailsTest, ATwinRailRunsMidwayBetweenItsCurves) {
    LoadObjects(R"([{"name": "Twin", "components": [
        {"type": "BezierCurve", "Track": {"start": [-1, 0, 0], "pieces": [{"length": 10.2}]}},
        {"type": "BezierCurve", "Track": {"start": [1, 0, 0], "pieces": [{"length": 14.2}]}},
        {"type": "RailSystem", "SplineMode": "Dual", "bezierCurve_R": ".#1"}]}])");
    RunFrames(1);
    const auto& samples = FindComponent<RailSystem>()->RailPathData;
    // The curves are 10.2 and 14.2 long, 12.2 on average, which gives 13 samples. The seventh is
    // halfway along both, at 5.1 and 7.1, so it lies at 6.1 and midway between x -1 and 1.
    ASSERT_EQ(samples.Count(), 13);
    EXPECT_THAT(samples[6].position, IsNear({0, 0, 6.1f}, 0.01f));
    EXPECT_THAT(samples[0].normal, IsNear(Vector3::Up));
}

TEST_F(RailsTest, ARailWithoutALineTakesNobodyAndOneThatLosesItLetsGo) {
    Play(R"([{"name": "NoCurve", "components": [{"type": "RailSystem"}]},
             {"template": "@Rail", "name": "NoLength"},)" +
         Rail("Sound", "[5, 5, -5]", Straight) + "]");
    for (const char* name : {"NoCurve", "NoLength"}) {
        // Called directly, so that no collider can be what keeps him off. One rail has no curve at
        // all, the other a template's curve that was given no track.
        Player().OnRailEnter(The<RailSystem>(name), 0);
        EXPECT_EQ(State(), "Ground") << name;
    }

    // No sparks exist for this type of rail.
    Player().OnRailEnter(The<RailSystem>("Sound"), 7);
    RunSeconds(0.2f);
    ASSERT_EQ(State(), "Grinding");
    // The rail goes while he is riding it, and he must land rather than stay on something that no
    // longer exists.
    Destroy(FindObject("Sound"));
    EXPECT_TRUE(RunUntilState("Ground"));
}

TEST_F(RailsTest, TheHighSpeedCharacterRunsPastThem) {
    Play("[" + Rail("Low", "[0, 0.4, 10]", R"({"length": 20})") + "]", {.Character = "varko_fast"});
    // The rail lies in his way from z 10 to 30. No stick is held, so he has to get beyond 40 by
    // his own running.
    EXPECT_TRUE(RunUntil([&] { return Player().Position().z > 40; }, 4));
}

} // namespace
} // namespace game
