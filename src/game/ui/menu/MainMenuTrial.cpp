/*
 * Runs the trial path from character to stage, and the gold medal lists. StateActTrial covers two
 * pages in one state and tells its phases apart by OpenPage and CharSelected. The stage picked
 * there stays in ActSelector, from which ChosenScene names the scene once StateLoad has faded out.
 * The medal lists reuse Index for the story and VerIndex for the scroll position.
 */
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/Sounds.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/core/stage/StageManager.h"
#include "game/ui/menu/GoldMedalUI.h"
#include "game/ui/menu/MainMenu.h"
#include "game/ui/widgets/BackgroundVideo.h"
#include "game/ui/widgets/MenuList.h"

namespace game {
namespace {

constexpr float CheerTime = 1.8f; ///< seconds from choosing the character to the stage list

/// Only the first of them can be played.
constexpr std::array CharacterHelp{"Play Varko The Brumlet Missions", "Play Umbrek The Brumlet Missions",
                                   "Play Quellis The Brumlet Missions"};

/// The stage list holds every stage of the story. These are the first sections of its first entries.
constexpr std::array PlayableScenes{"hqz_a_vk", "kzm_a_vk", "rqf_a_vk"};
// Stages 0 to 2 can be played. FillStageList locks the rows from 3 on and BrowseStages refuses
// them, both by this number.
constexpr int PlayableCount = PlayableScenes.size();
// Relies on the stages being numbered from 0 without gaps, with `other` right after the last.
constexpr int StageCount = static_cast<int>(StageManager::Stage::other);

struct MedalStory {
    std::string_view Help;
    int LastScroll; ///< the `VerIndex` that shows the list's end
};

// Index picks both the entry here and the list in MedalLists, so their orders must agree.
constexpr std::array<MedalStory, 4> MedalStories{{{"Varko The Brumlet's Gold Medal list", 13},
                                                  {"Umbrek The Brumlet's Gold Medal list", 12},
                                                  {"Quellis The Brumlet's Gold Medal list", 12},
                                                  {"Gold Medal list for the Last Episode", 0}}};

} // namespace

void MainMenu::FillStageList() {
    const TextTable labels = TextManager::AsDictionary("msg_options_demo");
    for (int stage = 0; stage < StageCount; ++stage) {
        const std::string key = Format("msg_{}", EnumName(static_cast<StageManager::Stage>(stage)));
        StageList->AddRow(Helper::GetValue(labels, key)).SetLocked(stage >= PlayableCount);
    }
}

std::string_view MainMenu::ChosenScene() const {
    // TestStage has to be tested first, as 1000 is no index into the array; at throws for any
    // other number beyond 2.
    return ActSelector == TestStage ? "test_a_vk" : PlayableScenes.at(ActSelector);
}

void MainMenu::StateActTrialStart() {
    PlayerSelector = 0;
    CharSelected = false;
}

void MainMenu::StateActTrial() {
    MenuState = State::ActTrial;
    // This test must come first: CharSelected stays true on the stage page, and the lines below
    // would reset ActSelector to 0 every frame.
    if (OpenPage == MenuPage::Stages) return BrowseStages();
    if (!CharSelected) return BrowseCharacters();
    // Input is ignored while the character cheers. Chosen at 10 seconds, the stage list opens on
    // the first frame after 11.8.
    if (Since(CharSelectTimer) <= CheerTime) return;
    ActSelector = 0;
    OpenPage = MenuPage::Stages;
}

void MainMenu::BrowseCharacters() {
    CommonText->Text = CharacterHelp.at(PlayerSelector);
    if (MenuInput::Confirm()) {
        if (PlayerSelector != 0) return PlayAudio(Sound::Refusal);
        GameManager::Instance()->SetGameStory("Varko");
        PlayAudio(Sound::Confirm);
        AudioManager::Instance()->PlayVoiceClip(LoadVoiceLine(CheerLine)); // in the language chosen by now
        CharSelected = true;
        CharSelectTimer = Now();
    } else if (MenuInput::Back()) {
        PlayAudio(Sound::Back);
        ReturnToList();
    } else {
        Browse(XAxis, PlayerSelector, CharacterHelp.size());
    }
}

void MainMenu::BrowseStages() {
    CommonText->Text = "Please select a Stage";
    // Locked stages can be selected and previewed too; only confirming them is refused.
    Browse(YAxis, ActSelector, StageCount);
    StageList->Select(ActSelector);
    StagePreview->Show(ActSelector);
    StageCaption->Text = StageList->Row(ActSelector).Label->Text;

    if (MenuInput::Confirm()) {
        if (ActSelector >= PlayableCount) return PlayAudio(Sound::Refusal);
        PlayAudio(Sound::Confirm);
        ChangeState(STATE(*this, StateLoad));
    } else if (MenuInput::Back()) {
        PlayAudio(Sound::Back);
        // Without this, StateActTrial would find the cheer time long past and open the stage list
        // again at once.
        CharSelected = false;
        OpenPage = MenuPage::Characters;
    }
}

// Runs every frame on every page, so CharacterAnimators must have an entry for PlayerSelector. The
// selector cannot move during a cheer, so the same animator that was set is cleared again.
void MainMenu::PoseCharacters() {
    const bool cheers = CharSelected && OpenPage == MenuPage::Characters;
    CharacterAnimators[PlayerSelector]->SetBool("Chosen", cheers);
}

void MainMenu::StateGoldMedalResultsStart() {
    Index = VerIndex = 0;
    MedalCount->Text = std::to_string(GameManager::Instance()->GetStringStoryData("Varko").StoryGoldMedals);
}

void MainMenu::StateGoldMedalResults() {
    MenuState = State::GoldMedalResults;
    if (XAxis.Move(Index, MedalStories.size())) {
        PlayAudio(Sound::Change);
        // The lists differ in length: position 13 of the first would lie past the end of the
        // second, which stops at 12.
        VerIndex = 0;
    }
    const MedalStory& story = MedalStories.at(Index);
    // Positions run from 0 to LastScroll inclusive, hence one more than LastScroll.
    Browse(YAxis, VerIndex, story.LastScroll + 1);
    // Turns the position into a share of the way down: 6 of 12 gives 0.5.
    MedalLists[Index]->Rows->ScrollTo(
        InverseLerp(0, static_cast<float>(story.LastScroll), static_cast<float>(VerIndex)));
    CommonText->Text = story.Help;

    if (!MenuInput::Back()) return;
    PlayAudio(Sound::Back);
    ReturnToList();
}

} // namespace game
