/*
 * Brings stages to their results screen with a chosen score table and checks the counted numbers,
 * the rank, the story record and the scene that follows. Enter writes the table before it starts
 * the stage, Finish sets the attempt and keeps a reference to the screen, and NextScene waits
 * until that reference is empty. Ranks run from 0, the best, to 4. The threshold test asks a
 * ScoreTable directly, without a stage.
 */
#include "engine/platform/DataCheck.h"
#include "engine/platform/Trace.h"
#include "game/core/story/ScoreTable.h"
#include "game/ui/screens/ResultsScreen.h"
#include "tests/game/ui/HudTest.h"

namespace game {
namespace {

constexpr std::string_view Table = R"(<score><timebonus base="80000" rate="100"/><ringbonus rate="100"/>
    <rank s="70000" a="60000" b="40000" c="20000" d="0"/></score>)";

class ResultsTest : public HudTest {
public:
    /// Plays a bare floor under the name of that stage's first section, with this score table.
    void Enter(std::string_view stage, std::string_view table = Table) {
        // An empty table writes no file, which is how a stage without a score table is set up.
        if (!table.empty()) ExtraData.Write(Format("resources/Win32-Xenon/stage/{}/vk.xml", stage), table);
        Play("[]", {.Scene = Format("{}_a_vk", stage)});
    }

    /// 123.9 seconds and 57 rings give bonuses of 57,700 and 5,700.
    void Finish(int score) {
        Attempt() = {score, 123.9f, 57, 57, {}};
        // Keeps the clock from adding to the time just set, on which the time bonus depends.
        GameManager::Instance()->CountTime = false;
        Hud().ShowResultsScreen(Player());
        Results = FindComponent<ResultsScreen>();
        RunFrames(1);
    }

    Name NextScene() {
        EXPECT_TRUE(RunUntil([&] { return !Results; }, 40));
        RunFrames(1);
        return Scenes().ActiveScene();
    }

    static GameData::StoryData& Story() { return GameData::Instance()->Varko; }

    Ref<ResultsScreen> Results;
};

TEST_F(ResultsTest, CountsEachNumberUpUnlessAPressFinishesIt) {
    Enter("hqz");
    Finish(1234);
    // The count starts after 1.79 seconds, takes 1000 / 300 seconds for the first 1000 at 300 a
    // second, and adds about 3300 in the second after that.
    RunSeconds(1.79f + 1000.0f / 300 + 1);
    EXPECT_NEAR(std::stoi(Digits("TimeBonus/Counter")), 1000 + 3300, 120);

    // The button stays down, yet it finishes only the time bonus. The ring bonus then counts at
    // its own pace and has reached only about 300.
    Hold("Button A");
    RunSeconds(1.5f);
    EXPECT_EQ(Digits("TimeBonus/Counter"), "57700");
    EXPECT_NEAR(std::stoi(Digits("RingBonus/Counter")), 300, 15) << "each number takes a press of its own";
    Press("Start");
    RunSeconds(1.6f);
    Press("Start");
    EXPECT_EQ(Digits("RingBonus/Counter"), "5700");
    // 1234 + 57,700 + 5,700 = 64,634, which lies between the thresholds of 60,000 and 70,000 and
    // so gives rank 1.
    EXPECT_EQ(Digits("Total/Counter"), "64634");
    EXPECT_THAT(Trace({"ResultsScreen.FinalRank"}).Line(), testing::HasSubstr(R"("ResultsScreen.FinalRank":1)"));

    EXPECT_EQ(NextScene(), "MainMenu");
    EXPECT_EQ(GameManager::Instance()->GameState, GameManager::State::Menu);
    EXPECT_EQ(Attempt().rings, 0);
    EXPECT_TRUE(Story().HasFlag("hqz_vk_clear"));
    // Any finish sets the clear flag, but this one takes the top rank.
    EXPECT_FALSE(Story().HasFlag("hqz_vk"));
}

TEST_F(ResultsTest, ATotalAtAThresholdTakesThatRankAndTimeNeverCosts) {
    const ScoreTable table{80'000, 100, 100, {70'000, 60'000, 40'000, 20'000}};
    // A threshold belongs to the better rank: 70,000 gives 0 and 69,999 gives 1. Below the last
    // threshold is rank 4.
    for (const auto& [total, rank] : {std::pair(70'000, 0), {69'999, 1}, {40'000, 2}, {20'000, 3}, {19'999, 4}}) {
        EXPECT_EQ(table.Rank(total), rank) << total;
    }
    // So long a time would take the bonus far below zero, but it stops at 0.
    EXPECT_EQ(table.TimeBonus(1e9f), 0);
}

TEST_F(ResultsTest, OnlyTheFirstTopRankOfARealStageWinsAMedal) {
    Enter("hqz");
    // The bonuses of 63,400 bring 6600 to exactly 70,000, the lowest total for the top rank.
    Finish(6600);
    ASSERT_EQ(NextScene(), "GoldMedalScreen");
    RunSeconds(3);
    // The first press does not leave the medal screen; the second one does.
    Press("Button A");
    RunSeconds(2);
    EXPECT_EQ(Scenes().ActiveScene(), "GoldMedalScreen");
    Press("Button A");
    RunSeconds(1);
    EXPECT_EQ(Scenes().ActiveScene(), "MainMenu");

    // The first stage already has its medal and the other is not a real stage, so the same total
    // leads both to the menu.
    for (const std::string_view stage : {"hqz", "test"}) {
        Enter(stage);
        Finish(6600);
        EXPECT_EQ(NextScene(), "MainMenu");
    }
    EXPECT_EQ(Story().StoryGoldMedals, 1);
    EXPECT_THAT(*Story().Flags, testing::ElementsAre("hqz_vk", "hqz_vk_clear"));
}

TEST_F(ResultsTest, TheTenthClearRollsTheCreditsOnce) {
    Enter("hqz");
    // Nine clears are set by hand, and finishing the stage adds the tenth. The second finish adds
    // no new clear, so the credits stay away.
    for (const char* stage :
         {"kzm_vk", "rqf_vk", "gvt_vk", "ypd_vk", "nzx_vk", "zlw_vk", "mjb_vk", "uxe_vk", "hqz_pm"}) {
        Story().ActivateFlag(Format("{}_clear", stage));
    }
    Finish(0);
    EXPECT_EQ(NextScene(), "Credits");
    EXPECT_TRUE(RunUntil([] { return Scenes().ActiveScene() == "MainMenu"; }, 30));

    Enter("hqz");
    Finish(0);
    EXPECT_EQ(NextScene(), "MainMenu");
}

TEST_F(ResultsTest, ABadScoreTableIsLoggedAndGivesNoBonusesAndTheLowestRank) {
    // The three cases are no file at all, XML that breaks off, and sound XML that lacks the
    // bonuses and most ranks.
    for (const auto& [stage, table] :
         {std::pair("none", ""), {"torn", "<score><rank"}, {"thin", R"(<score><rank s="1"/></score>)"}}) {
        Enter(stage, table);
        Finish(500);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("score table")));
        RunSeconds(7);
        EXPECT_EQ(Results->TotalScore, 500);
        EXPECT_EQ(Results->FinalRank, 4);
        EXPECT_EQ(NextScene(), "MainMenu");
    }
}

TEST_F(ResultsTest, TheResultsTakeThePlaceOfACheckpointsTime) {
    Enter("hqz");
    Hud().OnCheckpoint(12);
    RunFrames(2);
    // Makes sure that the banner is up, so that its absence below is the work of the results
    // screen.
    ASSERT_TRUE(FindObject("Checkpoint(Clone)"));
    Finish(500);
    RunFrames(2);
    EXPECT_FALSE(FindObject("Checkpoint(Clone)")) << "it would show through the panel";
}

TEST_F(ResultsTest, ANumberThatDoesNotReadCountsAsMinusOneAndTheDataCheckNamesIt) {
    const std::string table = R"(<score><timebonus base="80000" rate="100"/><ringbonus rate=" 100 "/>
        <rank s="x" a="60000" b="40000" c="20000" d="0"/></score>)";
    Enter("zzz", table);
    Finish(500);
    RunSeconds(7);
    // The threshold x counts as -1, which a total of 500 or more passes, so the rank is the best
    // one.
    EXPECT_EQ(Results->FinalRank, 0);

    const TemporaryFolder folder;
    folder.Write("resources/Win32-Xenon/stage/zzz/vk.xml", table);
    folder.Write("resources/Win32-Xenon/stage/yyy/vk.xml", std::string(Table));
    // This table is just as bad but lies outside the stage folders, so the single error expected
    // below also shows that it is passed over. The spaces around 100 in the first table bring no
    // error either.
    folder.Write("resources/Other.xml", R"(<score><rank s="x"/></score>)");
    const LogCapture logged;
    World world({.DataFolders = {folder.Path}});
    CheckData(world, {}, CheckScoreTable);
    EXPECT_THAT(logged.Errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr("stage/zzz/vk.xml"),
                                                                   testing::HasSubstr(R"(<rank> s="x")"))));
}

} // namespace
} // namespace game
