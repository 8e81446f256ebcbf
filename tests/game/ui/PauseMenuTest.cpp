/*
 * Works the pause menu with simulated pad and keyboard input and checks its phase, the time scale,
 * the sounds it holds and the scene it leads to. The fixture starts a stage, Open pauses it and
 * waits until the menu takes input, and ChooseRow moves down and confirms. RunSeconds keeps the
 * menu moving even while the time scale is 0, so the tests can wait for it to open and close.
 */
#include "game/ui/screens/PauseMenu.h"

#include "engine/input/Input.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/stage/StageManager.h"
#include "tests/game/ui/HudTest.h"

#include <regex>
#include <set>
#include <sstream>

namespace game {
namespace {

using Phase = PauseMenu::State;

class PauseMenuTest : public HudTest {
public:
    PauseMenuTest() { Play(); }

    static Phase MenuPhase() { return FindComponent<PauseMenu>()->PauseState; }

    void Open() {
        Press("Start");
        // Input is ignored while the menu opens, so a choice made without this wait would be lost.
        RunSeconds(0.3f);
    }
    // Counts rows from the one selected now, which is row 0 in a menu just opened. Each step is
    // one frame held and one frame released, so that the next step is a new push and not the same
    // one held on.
    void ChooseRow(int row) {
        for (int step = 0; step < row; ++step) {
            Hold("D-Pad Y", -1);
            RunFrames(1);
            Release("D-Pad Y");
            RunFrames(1);
        }
        Press("Button A");
    }
};

TEST_F(PauseMenuTest, BothStylesIgnoreInputWhileTheyOpenAndThenResume) {
    for (const int style : {0, 1}) {
        Settings::Options().PauseMenuType = style;
        Press("Start");
        // This press falls into the opening. It must neither add a second menu nor close the
        // first, hence the count of 1 and the idle phase below.
        Press("Start");
        RunSeconds(1);
        ASSERT_EQ(FindComponents<PauseMenu>().Count(), 1);
        EXPECT_EQ(MenuPhase(), Phase::Idle);
        EXPECT_EQ(TimeScale(), 0);

        Press("Button B");
        // At 0.2 seconds the menu is still closing. By 0.3 it has gone and time runs again.
        RunSeconds(0.2f);
        EXPECT_EQ(MenuPhase(), Phase::Resume);
        RunSeconds(0.1f);
        EXPECT_FALSE(FindComponent<PauseMenu>());
        EXPECT_EQ(TimeScale(), 1);
    }
}

TEST_F(PauseMenuTest, AStickHeldWhileRunningMovesNothingUntilLetGo) {
    Hold("Left Stick Y", 1);
    RunSeconds(0.5f);
    Open();
    RunSeconds(2);
    const PauseMenu& menu = *FindComponent<PauseMenu>();
    EXPECT_EQ(menu.OptionSelector, 0);

    Release("Left Stick Y");
    RunFrames(1);
    // Only a push that begins after the release counts, and -1 moves down, from row 0 to row 1.
    Hold("Left Stick Y", -1);
    RunFrames(2);
    EXPECT_EQ(menu.OptionSelector, 1);
}

TEST_F(PauseMenuTest, EveryWayOutReleasesTheSoundsThatItHeld) {
    AudioSource& voice = *AudioManager::Instance()->VoiceAudio;
    // Started once for all three rounds, so the clip has to be long enough to be still playing
    // after the last one.
    voice.PlayOneShot(Load<AudioClip>("Music/Menu"));
    for (const int row : {0, 1, 2}) {
        Open();
        EXPECT_FALSE(voice.IsPlaying());
        ChooseRow(row);
        RunSeconds(0.6f);
        EXPECT_TRUE(voice.IsPlaying()) << row;
    }
}

TEST_F(PauseMenuTest, ALaterSectionOffersItselfOrTheWholeStage) {
    const Name first = Scenes().ActiveScene();
    Play();
    const Name second = Scenes().ActiveScene();
    // The row here is that of the second menu: 0 starts this section again, 1 goes back to the
    // first.
    for (const auto& [row, scene] : {std::pair(0, second), {1, first}}) {
        // Play starts an ordinary first section, so the test makes it a later one by hand. Each
        // round starts a scene anew, so this is set again each time.
        Hud().StageManager->FirstSection = false;
        GameManager::Instance()->FirstSectionPath = first.Text();
        Open();
        ChooseRow(1);
        EXPECT_EQ(MenuPhase(), Phase::StartOverOptions);
        Press("Button B");
        EXPECT_EQ(MenuPhase(), Phase::Idle);

        ChooseRow(1);
        ChooseRow(row);
        RunSeconds(0.6f);
        EXPECT_EQ(Scenes().ActiveScene(), scene);
        // Each round costs a life: 4 are left after the first and 3 after the second.
        EXPECT_EQ(GameManager::Instance()->GetLifeCount(), 4 - row);
    }
}

/// The keys that the legend names: the words outside its coloured descriptions, split at commas. "WASD" names four.
std::set<std::string> KeysInLegend(std::string_view legend) {
    std::set<std::string> keys;
    // The second group takes the text from the start, or from the end of a coloured part, up to
    // the next coloured part. Text after the last coloured part is not matched.
    const std::regex label("(^|</color>)([^<]+)<color");
    for (auto match = std::cregex_iterator(legend.data(), legend.data() + legend.size(), label);
         match != std::cregex_iterator(); ++match) {
        std::stringstream words((*match)[2].str());
        for (std::string word; std::getline(words, word, ',');) {
            // Each piece between commas must hold something other than spaces, because substr
            // throws when no such character is found.
            word = word.substr(word.find_first_not_of(' '));
            word = word.substr(0, word.find_last_not_of(' ') + 1);
            // Capitals written together stand for one key each, while Space or a single letter
            // stays whole.
            const bool isLetterRow = word.size() > 1 && std::ranges::all_of(word, [](char c) { return std::isupper(c); });
            if (isLetterRow) {
                for (const char letter : word) keys.insert(std::string(1, letter));
            } else {
                keys.insert(word);
            }
        }
    }
    return keys;
}

TEST_F(PauseMenuTest, TheKeyboardLegendNamesEveryKeyThatPlayTakes) {
    // Opening the menu with a key and not with Start makes the keyboard the device in use, so the
    // legend names keys.
    Inputs().Set(Key::Escape, true);
    RunFrames(1);
    Inputs().Set(Key::Escape, false);
    RunSeconds(0.3f);
    const std::set<std::string> legend = KeysInLegend(FindObject("Legend")->GetComponent<CanvasText>()->Text);
    // Shows that the legend was split into key names at all before the controls are looked up in
    // it.
    ASSERT_TRUE(legend.contains("Space"));
    const std::pair<std::string_view, float> controls[] = {
        {"Left Stick X", -1}, {"Left Stick X", 1}, {"Left Stick Y", -1}, {"Left Stick Y", 1}, {"Right Stick X", -1},
        {"Right Stick X", 1}, {"Right Stick Y", -1}, {"Right Stick Y", 1}, {"D-Pad X", -1}, {"D-Pad X", 1},
        {"Button A", 1},      {"Button B", 1},      {"Button X", 1},      {"Button Y", 1},  {"Right Trigger", 1},
        {"Left Bumper", 1},   {"Right Bumper", 1}};
    for (const auto& [control, value] : controls) {
        const std::string key(KeyName(Inputs().KeyFor(control, value)));
        EXPECT_TRUE(legend.contains(key)) << "the key for " << control << ", " << key;
    }
}

} // namespace
} // namespace game
