/*
 * Checks what the player earns: combo bonuses, trick scores, extra lives for rings, and the music
 * muted under power-ups. Each test feeds the player directly and compares the totals before and
 * after the moment when a reward is due.
 */
#include "engine/audio/AudioSource.h"
#include "game/core/options/Settings.h"
#include "game/core/stage/StageManager.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

using RewardsTest = PlayTest;

TEST_F(RewardsTest, AComboPaysItsBonusASecondAfterTheLastScore) {
    struct Case {
        std::vector<int> Scores;
        int Bonus;
    };
    Play();
    // The bonus depends on the size of the scores as well as their number: three of 100 pay 200
    // more, while three of 10 pay nothing.
    for (const auto& [scores, bonus] : {Case{{100}, 0}, Case{{100, 100}, 100}, Case{{100, 100, 100}, 200},
                                        Case{{10, 10, 10}, 0}, Case{{525, 100}, 200} /* 2.5 rounds to even */}) {
        Attempt().score = 0;
        for (const int score : scores) Player().AddScore(score);
        const int plain = Attempt().score;
        // The bonus falls due between 0.9 and 1.1 s. Running past it also closes the combo, so the
        // next case starts afresh.
        RunSeconds(0.9f);
        EXPECT_EQ(Attempt().score, plain);
        RunSeconds(0.2f);
        EXPECT_EQ(Attempt().score, plain + bonus) << plain;
    }
}

TEST_F(RewardsTest, TricksArePaidAtOnceAndGrow) {
    Play();
    Player().AddScore(800, true);
    // A trick of 800 pays 1000 before any frame has run. The second pays 1600, and the wait shows
    // that no later bonus joins it.
    EXPECT_EQ(Attempt().score, 1000);
    Player().AddScore(800, true);
    RunSeconds(1.2f);
    EXPECT_EQ(Attempt().score, 1000 + 1600);
    EXPECT_TRUE(Player().ComboUI);
}

TEST_F(RewardsTest, EachNewHundredOfRingsGivesALifeEvenWithoutAJingle) {
    Play();
    Settings::Options().E3XBLAMusic = 9;
    const int lives = GameManager::Instance()->GetLifeCount();
    // The count goes 99, 100, 90, 100, 210. Coming back to 100 after a loss gives no second life
    // for the same hundred.
    for (const auto& [rings, extraLives] : {std::pair{99, 0}, {1, 1}, {-10, 1}, {10, 1}, {110, 2}}) {
        Player().AddRing(rings);
        EXPECT_EQ(GameManager::Instance()->GetLifeCount(), lives + extraLives) << Attempt().rings;
    }
}

TEST_F(RewardsTest, TheMusicReturnsWhenTheLastPowerUpEnds) {
    Play();
    const auto music = Player().StageManager->BGMPlayer;
    Player().GrantPowerUp("SpeedUp");
    RunSeconds(2);
    Player().GrantPowerUp("Invincible");
    Player().GrantPowerUp("SpeedUp"); // does not restart it
    // The speed-up is now 18.1 s old and over; a restarted one would have just 16.1 s behind it.
    // Invincibility, granted two seconds later, still keeps the music muted.
    RunSeconds(16.1f);
    EXPECT_FALSE(Player().HasSpeedUp);
    EXPECT_FALSE(Player().SpeedUpObject);
    EXPECT_TRUE(music->Mute);
    RunSeconds(2);
    EXPECT_FALSE(Player().HasInvincibility);
    EXPECT_FALSE(music->Mute);
}

} // namespace
} // namespace game
