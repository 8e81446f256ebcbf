/*
 * Runs the options menu, its three tabs, the game room and the style page. StateOptions opens a
 * tab; the pages then share EditRows for a frame of input and Close for leaving. Index is the row
 * on whichever page is open, while edits go to that page's working copy until Close saves them.
 */
#include "game/ui/menu/HudStylePreview.h"
#include "game/ui/menu/MainMenu.h"
#include "game/ui/widgets/BackgroundVideo.h"
#include "game/ui/widgets/MenuList.h"

namespace game {
namespace {

struct Tab {
    MenuPage Page;
    std::string_view Help;
};

// OptionsSelector indexes this array and the rows of OptionTabs alike, so both need the same
// order.
constexpr std::array<Tab, 3> Tabs{{{MenuPage::VideoTab, "Adjust video settings"},
                                   {MenuPage::GameTab, "Adjust game settings"},
                                   {MenuPage::AudioTab, "Adjust audio settings"}}};

} // namespace

void MainMenu::StateOptions() {
    MenuState = State::Options;
    Browse(YAxis, OptionsSelector, Tabs.size());
    OptionTabs->Select(OptionsSelector);
    const Tab& tab = Tabs.at(OptionsSelector);
    CommonText->Text = tab.Help;

    if (MenuInput::Confirm()) {
        PlayAudio(Sound::Confirm);
        OptionTabs->Select(std::nullopt);
        Open(tab.Page);
    } else if (MenuInput::Back()) {
        PlayAudio(Sound::Back);
        ReturnToList();
    }
}

void MainMenu::RunTab(State state, OptionPage& page) {
    MenuState = state;
    EditRows(page);
    if (!MenuInput::Back()) return;
    Close(page, Sound::Back);
    // Comes after Close, when the edited options have been stored.
    BGVideo->UpdateVideo();
    // StateOptionsStart sets the selector to 0, so the tab is kept across Open and put back
    // afterwards.
    const int tab = OptionsSelector;
    Open(MenuPage::Options);
    OptionsSelector = tab;
}

void MainMenu::StateExtrasGame() {
    MenuState = State::ExtrasGame;
    EditRows(*GameRoomPage);
    if (MenuInput::Back()) {
        Close(*GameRoomPage, Sound::Back);
        ReturnToList();
    } else if (MenuInput::Confirm() && Index == GameRoomStyleRow) {
        Close(*GameRoomPage, Sound::Confirm);
        Open(MenuPage::UIConfig);
    } else if (MenuInput::Confirm() && Index == GameRoomTestStageRow) {
        Close(*GameRoomPage, Sound::Confirm);
        // Makes ChosenScene return the test scene; the number lies far outside the playable
        // stages.
        ActSelector = TestStage;
        ChangeState(STATE(*this, StateLoad));
    }
}

void MainMenu::StateUIConfig() {
    MenuState = State::UIConfig;
    EditRows(*StylePage);
    // Edited is the working copy, so the preview shows a choice before it is saved.
    StylePreview->Show(StylePage->Edited(), Index);
    if (!MenuInput::Back()) return;
    Close(*StylePage, Sound::Back);
    Open(MenuPage::GameRoom);
}

void MainMenu::EditRows(OptionPage& page) {
    Browse(YAxis, Index, page.RowCount());
    const OptionRow& row = page.Row(Index);
    // The step is taken from the axis only on a row that can use it.
    if (const int direction = row.IsEditable() ? XAxis.TakeStep() : 0) {
        page.Step(Index, direction);
        PlayAudio(&page == AudioPage.Get() ? Sound::Move : Sound::Change);
    }
    // Selecting comes after the step, because on the style page it also reconciles preset and
    // styles. The help line then describes the settled values.
    page.Select(Index);
    CommonText->Text = row.HelpFor(page.Edited());
}

void MainMenu::Close(OptionPage& page, Sound sound) {
    PlayAudio(sound);
    page.Select(std::nullopt);
    if (!page.SaveChanges()) return;
    NoticeText->Text = page.SavedNotice();
    NoticeAnimator->SetTrigger("OnSettingsApply");
    PlayAudio(Sound::Saved);
}

} // namespace game
