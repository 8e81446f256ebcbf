/*
 * Plays through booting a section, dying, restarting, changing sections and running out of lives.
 * The fixture writes small scene files first; each test then loads "one", drives the manager or a
 * section change, and runs frames until the new scene is in place. The attempt's clock, score,
 * rings and checkpoint are shared state that outlives a scene load, and most checks concern which
 * of them survive which transition. Lives start at 5.
 */
#include "game/characters/followers/AmigoSwitch.h"
#include "game/core/flow/Game.h"
#include "game/core/flow/GameManager.h"
#include "game/core/stage/StageManager.h"
#include "game/ui/UI.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

using State = GameManager::State;

/// Two sections, "one" and "two", whose players start at z = 10 and z = 20.
class GameFlowTest : public PlayTest {
public:
    GameFlowTest() {
        WriteSection("one", true, 10);
        WriteSection("two", false, 20);
        // The flow can end in these scenes, so they have to exist even though they are empty.
        for (const char* menu : {"MainMenu", "GameOver"}) {
            ExtraData.Write(Format("scenes/{}.json", menu), R"({"objects": []})");
        }
    }

    // "post" does double duty: it is the companion's start and the place PassCheckpoint uses. It
    // is turned by 90 degrees so that a respawn there can be told from one at the section's start,
    // and the floor's top is at y = 0.
    void WriteSection(std::string_view name, bool isFirst, int z) const {
        ExtraData.Write(Format("scenes/{}.json", name), Format(R"({{"objects": [
            {{"components": [{{"type": "StageManager", "FirstSection": {}}}]}},
            {{"position": [0, 0.25, {}], "components": [{{"type": "PlayerStart", "Player_Name": "varko_new"}}]}},
            {{"name": "post", "position": [5, 0, 50], "rotation": [0, 90, 0],
              "components": [{{"type": "PlayerStart", "Player_No": 1, "Player_Name": "pemmo", "Amigo": true}}]}},
            {{"name": "event", "components": [{{"type": "StageEventLimiter", "ActivateLimit": 1.5}}]}},
            {{"layer": "PlayerCollision", "position": [0, -1, 0],
              "components": [{{"type": "BoxCollider", "Size": [200, 2, 200]}}]}}]}})",
                                                               isFirst ? "true" : "false", z));
    }

    // Stands in for touching a checkpoint. The place and the saved time belong together, because a
    // death puts the clock back to SaveTime. A section must be loaded, since "post" is
    // dereferenced.
    void PassCheckpoint() const {
        Attempt().checkpoint.emplace(*FindObject("post"), 0, "varko_new", "post");
        Manager->SaveTime = Attempt().time;
    }

    void GoToSecondSection() {
        Game::ChangeArea("two");
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(RunUntil([] { return Scenes().ActiveScene() == "two"; }));
    }

    Ref<GameManager> Manager = GameManager::Instance();
};

TEST_F(GameFlowTest, ASectionBootsItsPlayerCameraHudAndCompanion) {
    Scenes().LoadNow("one");
    const auto stage = FindComponent<StageManager>();
    EXPECT_EQ(FindComponents<PlayerBase>().Count(), 1);
    EXPECT_THAT(Player().Position(), IsNear({0, 0.25f, 10}));
    EXPECT_EQ(TheCamera().StageManager, stage);
    EXPECT_EQ(FindComponent<UI>()->StageManager, stage);

    const auto companion = FindComponent<AmigoSwitch>();
    // The companion takes x and z from "post" but stands 0.25 higher.
    EXPECT_THAT(companion->Position(), IsNear({5, 0.25f, 50}));
    EXPECT_EQ(companion->PlayerPrefab, "pemmo");
    EXPECT_EQ(companion->ManagerPlayerName, "Varko_New");

    RunSeconds(1);
    Manager->GameState = State::Paused;
    RunSeconds(1);
    // Two seconds have passed, but the paused one must not count.
    EXPECT_NEAR(Attempt().time, 1, 0.02f);
}

TEST_F(GameFlowTest, ADeathReturnsToTheCheckpointWithItsTimeAndNoRings) {
    Scenes().LoadNow("one");
    RunSeconds(1);
    PassCheckpoint();
    RunSeconds(1);
    Attempt().score = Attempt().rings = Attempt().maxCollectedRings = 30;

    Manager->OnPlayerDeath();
    RunFrames(1);
    // The player returns to "post" facing along x, as the marker does, and not to the section's
    // start at z = 10.
    EXPECT_THAT(Player().Position(), IsNear({5, 0.25f, 50}));
    EXPECT_THAT(Player().Forward(), IsNear({1, 0, 0}));
    EXPECT_NEAR(Attempt().time, 1, 0.02f);
    EXPECT_EQ(Attempt().score + Attempt().rings + Attempt().maxCollectedRings, 0);
    EXPECT_EQ(Manager->GetLifeCount(), 4);

    // The clock is back at 1, below the event's limit of 1.5, so the event goes only if the two
    // seconds run before the death are what counts. It takes one more frame to disappear.
    RunFrames(1);
    EXPECT_FALSE(FindObject("event")) << "it had run for long enough before the death";
}

TEST_F(GameFlowTest, TheNextSectionKeepsTheClockButNotTheCheckpoint) {
    Scenes().LoadNow("one");
    PassCheckpoint();
    RunSeconds(1);
    GoToSecondSection();
    EXPECT_EQ(Manager->GameState, State::Playing);
    EXPECT_THAT(Player().Position(), IsNear({0, 0.25f, 20}));
    // However many frames the change took, they must not have run the clock.
    EXPECT_NEAR(Attempt().time, 1, 0.02f);

    RunSeconds(1);
    // Restarting the section returns to the time at which it was entered, 1, dropping the second
    // spent in it. Restarting the whole stage goes back to "one" and time 0. Each costs a life,
    // which leaves 3 of 5.
    Manager->OnStageRestart(false);
    RunFrames(1);
    EXPECT_EQ(Scenes().ActiveScene(), "two");
    EXPECT_NEAR(Attempt().time, 1, 0.02f);

    Manager->OnStageRestart(true);
    RunFrames(1);
    EXPECT_EQ(Scenes().ActiveScene(), "one");
    EXPECT_EQ(Attempt().time, 0);
    EXPECT_EQ(Manager->GetLifeCount(), 3);
}

// A stage's first section reached from another section, as the proving ground's arches lead into the stages, starts
// a new attempt: what was gathered before counts for nothing in its results. A later section keeps it all.
TEST_F(GameFlowTest, TheNextSectionKeepsTheRingsButAFirstSectionStartsAfresh) {
    Scenes().LoadNow("one");
    RunSeconds(1);
    Attempt().score = Attempt().rings = Attempt().maxCollectedRings = 30;
    GoToSecondSection();
    EXPECT_EQ(Attempt().score + Attempt().rings + Attempt().maxCollectedRings, 90);

    // Lets the clock reach about 2, so that the zero checked below can only come from a reset.
    RunSeconds(1);
    Game::ChangeArea("one");
    ASSERT_TRUE(RunUntil([] { return Scenes().ActiveScene() == "one"; }));
    RunFrames(1);
    EXPECT_EQ(Attempt().score + Attempt().rings + Attempt().maxCollectedRings, 0);
    EXPECT_NEAR(Attempt().time, 0, 0.02f);
}

TEST_F(GameFlowTest, TheSixthDeathEndsTheGame) {
    Scenes().LoadNow("one");
    PassCheckpoint();
    // Five deaths use up the five lives and still return to "one"; the sixth finds none left. The
    // scene is checked before each death, so the loop also covers the fifth respawn.
    for (int death = 1; death <= 6; ++death) {
        EXPECT_EQ(Scenes().ActiveScene(), "one");
        Manager->OnPlayerDeath();
        RunFrames(1);
    }
    EXPECT_EQ(Scenes().ActiveScene(), "GameOver");
    EXPECT_EQ(Manager->GameState, State::Menu);
    // The lives are refilled and the checkpoint dropped, so nothing carries over into the next
    // game.
    EXPECT_EQ(Manager->GetLifeCount(), 5);
    EXPECT_FALSE(Attempt().checkpoint);
}

} // namespace
} // namespace game
