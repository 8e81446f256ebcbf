/*
 * Times the way from the title screen to the menu or the video by launching the game, tapping
 * Start and waiting for scenes. Each wait begins where the one before it stopped.
 */
#include "tests/play/GameTest.h"

namespace game {
namespace {

using enum Control;

class TitleTest : public GameTest {
public:
    /// Seconds until that scene is loaded.
    float TimeUntilScene(Name scene) {
        const float start = Now();
        // Gives up after 60 seconds with a failure and still returns the time waited, which then
        // fails the caller's comparison as well.
        EXPECT_TRUE(RunUntilScene(scene, 60));
        return Now() - start;
    }
};

TEST_F(TitleTest, IgnoresPressesThatComeTooEarly) {
    Launch();
    Tap(Start);
    EXPECT_FALSE(RunUntilScene("TitleScreen", 3));
    Tap(Start, 2);
    ASSERT_TRUE(RunUntilScene("TitleScreen", 1));

    RunFrames(2);
    Tap(Start);
    EXPECT_FALSE(RunUntilScene("MainMenu", 5));
    Tap(Start);
    EXPECT_NEAR(TimeUntilScene("MainMenu"), 3, 0.1f);
}

TEST_F(TitleTest, LeftAlonePlaysTheVideoUntilItEndsOrIsSkipped) {
    Launch(Device::Pad, "TitleScreen");
    EXPECT_NEAR(TimeUntilScene("TitleVideo"), 32, 0.1f);
    EXPECT_NEAR(TimeUntilScene("TitleScreen"), 12 + 1.5f, 0.1f);

    ASSERT_TRUE(RunUntilScene("TitleVideo", 33));
    RunSeconds(1);
    Tap(Start);
    // Skipped after one second, the video leaves only the 1.5 seconds of changeover, without the
    // 12 of film.
    EXPECT_NEAR(TimeUntilScene("TitleScreen"), 1.5f, 0.1f);
}

TEST_F(TitleTest, AVideoThatCannotPlayCountsAsEnded) {
    ExtraData.Write("resources/Videos/Attract.ogv", "no film");
    Launch(Device::Pad, "TitleVideo");
    EXPECT_NEAR(TimeUntilScene("TitleScreen"), 1.5f, 0.1f);
    TakeErrors();
}

} // namespace
} // namespace game
