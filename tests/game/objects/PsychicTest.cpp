/*
 * Checks platforms on routes, gates, stairs and hint marks that answer to messages or to the
 * player being near. StagePath builds the route and its platform for three of the tests, which
 * vary its fields or its end point, and the others lay out their own stages. Positions are read
 * after fixed times and compared with the route's arithmetic.
 */
#include "game/objects/psychic/Common_PsiMarkSphere.h"
#include "tests/game/objects/PropTest.h"
#include "tests/support/Dummy.h"

namespace game {
namespace {

class PsychicTest : public PropTest {
public:
    /// A platform that stands a quarter of the way along a route of 20 units, which it travels in two seconds.
    SceneObject& StagePath(std::string_view fields, std::string_view end = "[20, 5, 0]") {
        // Format needs its literal braces doubled. The end point comes first in the arguments,
        // then the extra fields, which may not be empty because a comma stands before them.
        Play(Format(
            R"([{{"name": "route", "components": [{{"type": "BezierCurve", "Track": {{"points": [[0, 5, 0], {}]}}}}]}},
            {{"template": "@PhysicsPath", "position": [5, 5, 0],
             "components": [{{"type": "PhysicsPath", "SplineName": "route", "Speed": 10, {}}}]}}])",
            end, fields));
        return *FindObject("PhysicsPath");
    }
};

TEST_F(PsychicTest, APathEasesSwingsBackOrLoops) {
    // Without StartBack the platform sets out from the route's start, though it is placed at 5.
    // Half a second is t = 0.25 of the trip, and 3t² - 2t³ gives 5/32, or 3.125 of 20. After three
    // seconds it rests at 20, or with PingPong is halfway back at 10. With StartBack it goes
    // evenly from 5: 5 + 10 * 0.5 = 10, then 5 + 30 = 35, which loops round to 15.
    struct Case {
        const char* Fields;
        float AfterHalfASecond, AfterThree;
    };
    // Eased, a quarter of the time covers 5/32 of the way.
    for (const Case& path : {Case{R"("PingPong": false)", 3.125f, 20},
                             {R"("PingPong": true)", 3.125f, 10},
                             {R"("StartBack": true)", 10, 15}}) {
        SCOPED_TRACE(path.Fields);
        SceneObject& platform = StagePath(path.Fields);
        platform.Send("OnEventSignal");
        RunSeconds(0.5f);
        EXPECT_NEAR(platform.Position().x, path.AfterHalfASecond, 0.3f);
        RunSeconds(2.5f);
        EXPECT_NEAR(platform.Position().x, path.AfterThree, 0.3f);
    }
}

TEST_F(PsychicTest, APathStartsUnderThePlayerAndCarriesThem) {
    StagePath(R"("StartOnCollision": true)");
    // Standing on the platform is what starts it. Three seconds cover the trip of two, and the
    // player ends 0.25 above the route.
    Visit({0, 5.2f, 0}, 3);
    EXPECT_THAT(Player().Position(), IsNear({20, 5.25f, 0}, 0.3f));
}

TEST_F(PsychicTest, APathOfNoLengthStaysPut) {
    // The route ends where it begins, so there is no length to measure progress by. The platform
    // still moves from its placed x of 5 to the route's point.
    SceneObject& platform = StagePath(R"("AutoStart": true)", "[0, 5, 0]");
    RunSeconds(0.5f);
    EXPECT_THAT(platform.Position(), IsNear({0, 5, 0}));
}

TEST_F(PsychicTest, AGateLiftsAndStairsRiseOnTheirMessages) {
    Play(R"([{"template": "@Gate", "position": [0, 0, 4]}, {"template": "@ESPStairs", "position": [0, 0, 8]}])");
    RunAhead(1.5f);
    // The closed gate at z 4 holds the player back.
    EXPECT_LT(Player().Position().z, 4);

    FindObject("Gate")->Send("OnPsychokinesis", Player().Object());
    FindObject("ESPStairs")->Send("OnEventSignal");
    RunSeconds(1.5f);
    Stick(0, 1);
    // Getting above 3 takes both: an open gate to pass and risen stairs to climb.
    EXPECT_TRUE(RunUntil([&] { return Player().Position().y > 3; }, 4));
}

TEST_F(PsychicTest, AMarkShowsNearThePlayerUnlessAnEnemyIsNearAndFiresOnce) {
    Play(
        R"([{"template": "@Common_PsiMarkSphere", "position": [0, 0, 25], "components": [{"type": "Common_PsiMarkSphere", "Event": "esp"}]}])");
    const auto mark = The<Common_PsiMarkSphere>();
    EXPECT_FALSE(mark->Appear);
    Visit({0, 0, 10});
    EXPECT_TRUE(mark->Appear);
    // The dummy is 15 from the mark, just as far as the player on the other side.
    Dummy::Place({0, 0, 40});
    RunFrames(1);
    EXPECT_FALSE(mark->Appear);

    mark->OnHotspot(Player().Object());
    mark->OnHotspot(Player().Object());
    // The mark is hidden by now, but the first call still raises its event. The second adds
    // nothing.
    EXPECT_EQ(TimesRaised("esp"), 1);
}

} // namespace
} // namespace game
