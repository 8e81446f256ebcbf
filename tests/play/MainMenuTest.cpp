/*
 * Drives the main menu by button presses, held sticks and keys in a running game, then checks the
 * page, the visible text, the option values and the scene that follow. Page openers press fixed
 * sequences from a freshly opened menu, so they depend on the order of its entries and on lists
 * that wrap at both ends. Option tests compare the live settings before and after a page is left
 * with B, and several do so again after a relaunch to see what was stored. Adding, removing or
 * moving an entry or row means updating these paths and row numbers too.
 */
#include "game/ui/menu/MainMenu.h"

#include "engine/canvas/VideoPlayer.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Trace.h"
#include "game/ui/widgets/MenuList.h"
#include "tests/play/GameTest.h"

namespace game {
namespace {

using enum Control;
using Options = Settings::GameSettings;
using testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so each starts at the first entry of the main
// menu with a pad. Tests that need another device or scene launch again themselves.
class MainMenuTest : public GameTest {
public:
    MainMenuTest() { Launch(Device::Pad, "MainMenu"); }

    // Returns a reference to the text inside the live object, so compare it at once and look it up
    // again after a launch or scene change.
    static const std::string& TextOf(std::string_view object) { return The<CanvasText>(object)->Text; }
    static MenuRow& RowOf(std::string_view page, int row) {
        return FindObject(page)->GetComponentInChildren<MenuList>()->Row(row);
    }

    // Up twice wraps from entry 0 to 4 and then to 3, the options entry. `tab` counts from 0 down
    // the list behind it, and the last A opens that page. This works only while the main menu is
    // still on its first entry.
    void OpenTab(int tab) {
        Tap({Up, Up, A});
        Tap(Down, tab);
        Tap(A);
    }
    // Two steps down is the extras entry. The second A needs no movement because that list opens
    // on the game room.
    void OpenGameRoom() { Tap({Down, Down, A, A}); }
    void OpenHudStyle() {
        OpenGameRoom();
        // From the first row, Up wraps to the last row and then moves to the one above it, which
        // opens the style page.
        Tap({Up, Up, A});
    }

    /// Edits each row in a launch of its own. `choices` holds each row's option and how many values that has.
    void ExpectRowsToEdit(const std::function<void()>& openPage,
                          std::initializer_list<std::pair<int Options::*, int>> choices, int firstRow = 0) {
        for (int row = firstRow; const auto& [option, count] : choices) {
            SCOPED_TRACE(row);
            // Without this, the value saved for the previous row would still be there at the next
            // launch, and `expected` would no longer differ from the starting options in one place
            // only.
            std::filesystem::remove(UserFolder.Path / Preferences::FileName);
            Launch(Device::Pad, "MainMenu");
            Options expected = Settings::Options();
            // Pressing Right count - 1 times and wrapping ends one value before the start. With 5
            // values, a start of 2 goes 3, 4, 0, 1, and a start of 0 ends on 4. A row with more or
            // fewer values than `count` generally ends elsewhere and fails.
            expected.*option = (expected.*option + count - 1) % count;

            openPage();
            // Changing one style by hand also turns the preset to 2, shown as Custom. The page is
            // known only after `openPage`, so this can't move up to where `expected` is built.
            if (Menu().Page() == MenuPage::UIConfig) expected.UIPreset = 2;
            Tap(Down, row++);
            Tap(Right, count - 1);
            // Leaving the page is what puts the edits into effect, so the comparison has to come
            // after it.
            Tap(B);
            // Compares the whole set of options, so a row that also changes a neighbouring option
            // fails as well.
            EXPECT_EQ(Settings::Options(), expected);
            Relaunch();
            EXPECT_EQ(Settings::Options(), expected) << "at the next launch";
        }
    }
};

TEST_F(MainMenuTest, AHeldDirectionStepsAtOnceThenAfterHalfASecondThenFast) {
    // -1 is down. The first step comes at once and the second between 0.45 and 0.6 seconds. Two
    // more follow by 0.85, and the fifth wraps from entry 4 to 0.
    Hold("Left Stick Y", -1);
    RunSeconds(0.45f);
    EXPECT_EQ(Menu().MainMenuSelector, 1);
    RunSeconds(0.15f);
    EXPECT_EQ(Menu().MainMenuSelector, 2);
    RunSeconds(0.25f);
    EXPECT_EQ(Menu().MainMenuSelector, 4);
    RunSeconds(0.13f);
    EXPECT_EQ(Menu().MainMenuSelector, 0);
}

TEST_F(MainMenuTest, EntriesLeadOnAndBackOrRefuse) {
    // Each step goes on from where the one before it ended, so the order matters. Where A is
    // refused, the page stays the same and the help text shows which entry is still selected.
    // After B, the help text shows that the selection returned to the entry that was opened.
    const struct {
        std::vector<Control> Path;
        MenuPage Page;
        std::string_view Help;
    } steps[] = {
        {{Down, A}, MenuPage::Top, "Multiplayer"},
        // A list opens on its first entry that leads somewhere.
        {{Down, A}, MenuPage::Extras, "Game Room"},
        {{Up, A}, MenuPage::Extras, "Theater Room"},
        {{Down, A}, MenuPage::GameRoom, "Enables the alternate"},
        {{B}, MenuPage::Extras, "Game Room"},
        {{B}, MenuPage::Top, "Extras"},
        {{Down, A, Up, A, B}, MenuPage::Options, "Adjust audio"},
        {{B}, MenuPage::Top, "Options"},
        {{Down, Down, A}, MenuPage::SinglePlayer, "Trial Select"},
        {{Up, A}, MenuPage::SinglePlayer, "Episode Select"},
        {{Up, A, Left}, MenuPage::Medals, "Gold Medal list for the Last"},
        {{B}, MenuPage::SinglePlayer, "Gold Medal Results"},
        {{Up, A, Down, A}, MenuPage::TrialSelect, "Town Trial"},
        {{Down, A, Right, A}, MenuPage::Characters, "Play Umbrek"},
        {{B}, MenuPage::TrialSelect, "ACT Trial"},
        {{B}, MenuPage::SinglePlayer, "Trial Select"},
        {{B}, MenuPage::Top, "Single Player"},
    };
    for (const auto& step : steps) {
        for (const Control control : step.Path) Tap(control);
        // A wrong page would put all the later steps in the wrong place, so the test stops here
        // and names the step by its help text.
        ASSERT_EQ(Menu().Page(), step.Page) << step.Help;
        ASSERT_THAT(TextOf("Help"), testing::StartsWith(step.Help));
    }
}

TEST_F(MainMenuTest, TitlesAndPromptsShowOneAtATimeAsThePageChanges) {
    // The titles and the sets of prompts, each group in one place.
    const auto mostShownAtOnce = [](std::string_view bar) {
        int shown = 0;
        for (const auto& child : FindObject(bar)->Children()) {
            const auto group = child->GetComponent<CanvasGroup>();
            // Any alpha above zero counts, so two groups that overlap for a moment during a fade
            // are caught.
            if (child->GetComponent<MenuPanel>() && group && group->Alpha > 0) ++shown;
        }
        return shown;
    };
    int titles = 0, prompts = 0;
    const auto watch = [&] {
        // Looks after each single frame, since an overlap might last only a few of them and be
        // gone by the end of the second.
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            titles = Max(titles, mostShownAtOnce("Frame/Header"));
            prompts = Max(prompts, mostShownAtOnce("Frame/Footer"));
        }
    };
    Tap({Down, Down, A});
    watch();
    Tap(A); // the game room, whose rows of options have prompts of their own
    watch();
    Tap(Up); // its last row, which leads to a page
    watch();
    EXPECT_EQ(Menu().Page(), MenuPage::GameRoom);
    // Exactly 1 also rules out a bar in which nothing was ever seen, which would leave the maximum
    // at 0.
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(prompts, 1);
}

TEST_F(MainMenuTest, TheStageListOpensAfterTheCheerAndLoadsOnlyItsFirstThree) {
    // The fourth A picks the character. Right and B come during the cheer and must do nothing: the
    // page is still the same after 1.5 seconds, and the stage list follows within the next 0.3.
    Tap({A, A, A, A, Right, B});
    RunSeconds(1.5f);
    EXPECT_EQ(Menu().Page(), MenuPage::Characters);
    RunSeconds(0.3f);
    ASSERT_EQ(Menu().Page(), MenuPage::Stages);

    const Trace trace({"MainMenu.MenuState", "MainMenu.ActSelector"});
    // Three steps down reach index 3, the first stage that is refused, so the state stays as it
    // was. Two steps up reach index 1, which loads.
    Tap({Down, Down, Down, A});
    EXPECT_THAT(trace.Line(), HasSubstr(R"("MainMenu.MenuState":"ActTrial","MainMenu.ActSelector":3)"));
    Tap({Up, Up, A});
    EXPECT_THAT(trace.Line(), HasSubstr(R"("MainMenu.MenuState":"Load","MainMenu.ActSelector":1)"));
    // Together the two waits pin the start of loading to between 2.4 and 2.6 seconds after the
    // choice.
    EXPECT_FALSE(RunUntilScene("RetailLoadingScreen", 2.4f));
    EXPECT_TRUE(RunUntilScene("RetailLoadingScreen", 0.2f));
    EXPECT_EQ(GameManager::Instance()->LoadingTo, "kzm_a_vk");
}

TEST_F(MainMenuTest, TheChosenStageStarts) {
    Play("[]", {.Scene = "rqf_a_vk"}); // leaves a bare floor under that name, which loads fast
    Launch(Device::Touch);
    ASSERT_TRUE(OpenMainMenu());
    ASSERT_TRUE(ChooseStage(2));
    EXPECT_EQ(Scenes().ActiveScene(), "rqf_a_vk");
}

TEST_F(MainMenuTest, LeavesForTheTitleOrQuits) {
    Tap(B);
    EXPECT_TRUE(RunUntilScene("TitleScreen", 2.6f));

    // The first half has left the menu, so the second needs a new launch. Up then wraps from the
    // first entry to the last, which quits.
    Launch(Device::Pad, "MainMenu");
    Tap({Up, A});
    EXPECT_TRUE(RunUntil([&] { return TheWorld->QuitRequested; }, 2.6f));
}

TEST_F(MainMenuTest, AtTheKeyboardEnterSelectsAndEscapeGoesBack) {
    // The order matters, as Escape goes back from the page that Return opened. Each key is down
    // for one frame and up for the next, so the second press starts with no key held.
    for (const auto& [key, page] : {std::pair(Key::Return, MenuPage::SinglePlayer), {Key::Escape, MenuPage::Top}}) {
        Inputs().Set(key, true);
        RunFrames(1);
        Inputs().Set(key, false);
        RunFrames(1);
        EXPECT_EQ(Menu().Page(), page);
    }
}

TEST_F(MainMenuTest, VideoRowsEditTheirOptions) {
    ExpectRowsToEdit([&] { OpenTab(0); }, {{&Options::DrawDistance, 5},
                                           {&Options::TextureQuality, 4},
                                           {&Options::AntiAliasing, 3},
                                           {&Options::AnisotropicFiltering, 3},
                                           {&Options::ColorGrading, 2},
                                           {&Options::CameraLensFX, 2},
                                           {&Options::BlurFX, 3},
                                           {&Options::Bloom, 2},
                                           {&Options::Outlines, 2},
                                           {&Options::VolumetricLights, 3},
                                           {&Options::SSAO, 4},
                                           {&Options::Reflections, 4},
                                           {&Options::ShadowQuality, 5},
                                           {&Options::ShadowDistance, 5},
                                           {&Options::ShadowCascades, 3},
                                           {&Options::VSync, 3},
                                           {&Options::Resolution, 5}});
}

TEST_F(MainMenuTest, GameRowsEditTheirOptions) {
    const auto open = [&] { OpenTab(1); };
    ExpectRowsToEdit(
        open, {{&Options::InvertCamX, 2}, {&Options::InvertCamY, 2}, {&Options::Dialogue, 2}, {&Options::Hints, 2}});
    // Starts at row 5 because row 4 is the audio language, a string that a pointer to an int
    // member can't name. ChangesCountOnlyOnceThePageIsLeft covers that row.
    ExpectRowsToEdit(open,
                     {{&Options::BGVideo, 10},
                      {&Options::CharacterSway, 2},
                      {&Options::CameraLeaning, 2},
                      {&Options::JiggleBones, 2},
                      {&Options::Vibration, 2},
                      {&Options::TouchControlUI, 2}},
                     5);
}

TEST_F(MainMenuTest, GameRoomAndHudStyleRowsEditTheirOptions) {
    ExpectRowsToEdit([&] { OpenGameRoom(); }, {{&Options::TGSVarko, 2},
                                               {&Options::CameraType, 3},
                                               {&Options::HomingReticle, 2},
                                               {&Options::SpinEffect, 2},
                                               {&Options::JumpdashType, 2},
                                               {&Options::GemShoesType, 2},
                                               {&Options::UpgradeModels, 2},
                                               {&Options::E3XBLAMusic, 2}});
    ExpectRowsToEdit([&] { OpenHudStyle(); }, {{&Options::DisplayType, 2},
                                               {&Options::TextBoxType, 3},
                                               {&Options::ItemBoxType, 2},
                                               {&Options::PauseMenuType, 2},
                                               {&Options::LoadingScreenType, 2}});
}

TEST_F(MainMenuTest, ChangesCountOnlyOnceThePageIsLeft) {
    const auto film = [] { return The<VideoPlayer>("Backdrop")->Clip->Path; };
    OpenTab(1);
    Tap(B);
    // Leaving a page with nothing changed must neither show the notice nor store anything.
    EXPECT_EQ(TextOf("Notice"), "");
    EXPECT_FALSE(Service<Preferences>().Has("Hints"));

    // B went back to the list with this tab still selected, so A alone opens it again.
    Tap(A);
    Tap(Down, 4);
    Tap({Right, Down, Right});
    // The row already shows the new value while the option and the backdrop film still have the
    // old one. All three agree only after B.
    EXPECT_EQ(RowOf("GamePage", 4).Value->Text, "Japanese");
    EXPECT_EQ(Settings::Options().AudioLanguage, "e");
    EXPECT_THAT(film(), HasSubstr("mjb"));
    Tap(B);
    EXPECT_EQ(TextOf("Notice"), "Game settings have been saved");
    EXPECT_EQ(Settings::Options().AudioLanguage, "j");
    EXPECT_THAT(film(), HasSubstr("uxe"));
}

TEST_F(MainMenuTest, VolumesAreHeardAtOnceAndStayInRange) {
    OpenTab(2);
    for (int step = 0; step < 11; ++step) {
        Tap(Left);
        // Checked while the page is still open, which shows that volumes, unlike the other rows,
        // take effect at once. The lowest value is 0.001 and not 0, even after more steps than the
        // range holds.
        ASSERT_GE(Settings::Options().MusicVolume, 0.001f);
    }
    // The second volume goes down two steps to 0.8. The third goes down one and up two, so its
    // last step has to stop at 1.
    Tap({Down, Left, Left, Down, Left, Right, Right, B});

    Relaunch();
    EXPECT_FLOAT_EQ(Settings::Options().MusicVolume, 0.001f);
    EXPECT_NEAR(Settings::Options().SEVolume, 0.8f, 1e-5f);
    EXPECT_EQ(Settings::Options().VoiceVolume, 1);
}

TEST_F(MainMenuTest, APresetSetsEveryStyleAndAStyleOfItsOwnMakesItCustom) {
    const auto styles = [] {
        const Options& options = Settings::Options();
        return std::array{options.DisplayType,   options.TextBoxType,       options.ItemBoxType,
                          options.PauseMenuType, options.LoadingScreenType, options.UIPreset};
    };
    OpenHudStyle();
    // Up wraps to the preset, the last row, and Right moves it to 1. The five styles must then
    // follow it to 1.
    Tap({Up, Right, B});
    EXPECT_THAT(styles(), testing::Each(1));
    Relaunch();
    EXPECT_THAT(styles(), testing::Each(1)) << "at the next launch";
    Launch(Device::Pad, "MainMenu");
    OpenHudStyle();
    Tap(B);

    // Coming back from the style page selects the game room's first row again, so the same Up, Up,
    // A finds the entry once more. Changing a single style then turns the preset row to Custom
    // before the page is left.
    Tap({Up, Up, A, Down, Right});
    EXPECT_EQ(RowOf("StylePage", 5).Value->Text, "Custom");
}

/// Stored values outside these are set aside as they are read, but code may set any.
TEST_F(MainMenuTest, OptionsOutOfRangeShowTheirNearestValue) {
    // Starts in another scene so that the options are already out of range when the menu loads and
    // reads them.
    Launch(Device::Pad, "Splash");
    auto& options = Settings::Options();
    options.DrawDistance = 99, options.BlurFX = -3, options.BGVideo = 44, options.CameraType = 7;
    options.DisplayType = 9, options.TextBoxType = -1, options.PauseMenuType = 5, options.UIPreset = 8;
    options.MusicVolume = 40, options.E3XBLAMusic = 6;
    Scenes().LoadNow("MainMenu");
    RunFrames(2);
    EXPECT_EQ(RowOf("VideoPage", 0).Value->Text, "Very High");
    EXPECT_EQ(RowOf("VideoPage", 6).Value->Text, "Off");

    OpenHudStyle();
    // Down reaches the camera type, which holds 7 but counts as 2, the last of its 3 values, so
    // Right wraps to 0. Stepping from the raw 7 would give 8 % 3 = 2. The last row, reached by Up
    // twice, then starts a stage.
    Tap({B, Down, Right, Up, Up, A});
    EXPECT_EQ(TextOf("Notice"), "Game Room settings have been saved");
    EXPECT_EQ(Settings::Options().CameraType, 0);
    ASSERT_TRUE(RunUntilStage("test_a_vk"));
    // The pause menu's type was set out of range as well, so the test goes on until that menu has
    // opened.
    Pause();
    EXPECT_EQ(GameState(), GameManager::State::Paused);
}

TEST_F(MainMenuTest, TheMedalListShowsWhatHasBeenWon) {
    GameData::Instance()->Varko.ActivateFlag("kzm_vk");
    GameData::Instance()->Varko.StoryGoldMedals = 1;
    // Loads the menu again after the medal data is changed, so that the list is built from the new
    // values.
    Scenes().LoadNow("MainMenu");
    RunFrames(2);
    Tap({A, Down, A});
    EXPECT_EQ(TextOf("MedalCount"), "1");
    // Row 0 has not been won and must keep the other picture, which shows that the flag marks its
    // own row and not the whole list.
    EXPECT_EQ(RowOf("VarkoMedals", 0).Picture->Sprite->SpriteName, "MedalMissing");
    EXPECT_EQ(RowOf("VarkoMedals", 1).Picture->Sprite->SpriteName, "Medal");
}

} // namespace
} // namespace game
