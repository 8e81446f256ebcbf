/*
 * Runs the top page of the main menu with its three sub-lists, and the fade with which the menu is
 * left. Constant tables describe the lists: a row's position is the selector's value, and its
 * destination decides what a press does. Open follows these tables forwards to a page,
 * ReturnToList backwards to the list that leads to it. OpenPage is the state they share: the state
 * methods change it, and FrameTick hands it to the panels, which show or hide themselves by it.
 */
#include "game/ui/menu/MainMenu.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/audio/Sounds.h"
#include "game/core/flow/GameManager.h"
#include "game/ui/menu/GoldMedalUI.h"
#include "game/ui/menu/HudStylePreview.h"
#include "game/ui/widgets/BackgroundVideo.h"
#include "game/ui/widgets/MenuList.h"

namespace game {
namespace {

constexpr float SoundVolume = 0.7f;
constexpr float LeaveTime = 2.5f; ///< seconds
constexpr float MusicFadeRate = 2.75f;

struct Entry {
    std::string_view Help;
    std::optional<MenuPage> LeadsTo = {}; ///< `None` leaves the menu; nothing is refused
};

// A row's position is its MainMenuSelector, so Exit is 4. No page may be the destination of two
// entries in these tables, since ReturnToList stops at the first it finds.
constexpr Entry TopEntries[] = {
    {"Single Player: For one player", MenuPage::SinglePlayer},
    {"Multiplayer: 2 player mode"},
    {"Extras: Listen to music and view event movies", MenuPage::Extras},
    {"Options: Adjust various game settings", MenuPage::Options},
    {"Exit: Quit the game", MenuPage::None},
};
constexpr Entry SinglePlayerEntries[] = {
    {"Episode Select: Play through the storyline"},
    {"Trial Select: Play stages you have cleared", MenuPage::TrialSelect},
    {"Gold Medal Results: Displays list of Gold Medals collected", MenuPage::Medals},
};
constexpr Entry TrialEntries[] = {
    {"ACT Trial: Choose a Stage and play!", MenuPage::Characters},
    {"Town Trial: Choose a Town Mission and play!"},
};
constexpr Entry ExtrasEntries[] = {
    {"Audio Room: You can listen to different sounds"},
    {"Theater Room: View story events"},
    {"Game Room: Access various extra gameplay features", MenuPage::GameRoom},
};

struct TopList {
    MenuPage Page;
    std::span<const Entry> Entries;
};

/// In the order of `MainMenu::TopLists`.
constexpr TopList Lists[] = {{MenuPage::Top, TopEntries},
                             {MenuPage::SinglePlayer, SinglePlayerEntries},
                             {MenuPage::TrialSelect, TrialEntries},
                             {MenuPage::Extras, ExtrasEntries}};

// The page must be one of those in Lists. Any other yields 4, one past the end, which is no valid
// index for EntriesOf or TopLists.
int ListIndex(MenuPage page) { return static_cast<int>(std::ranges::find(Lists, page, &TopList::Page) - Lists); }
std::span<const Entry> EntriesOf(MenuPage page) { return Lists[ListIndex(page)].Entries; }

/// Where a list opens: on its first entry that leads somewhere, so that a press at once is never refused.
int FirstOpenEntry(MenuPage page) {
    const auto entries = EntriesOf(page);
    // MenuPage::None counts as a destination here. Single player opens on 1, since Episode Select
    // leads nowhere, extras on 2 and the top list on 0.
    const auto open = std::ranges::find_if(entries, [](const Entry& entry) { return entry.LeadsTo.has_value(); });
    return open == entries.end() ? 0 : static_cast<int>(open - entries.begin());
}

} // namespace

ENGINE_REGISTER(MainMenu);

void MainMenu::Register(ClassTable<MainMenu>& table) {
    table.Base<StagedScreen>();
    table.Field("BGVideo", &MainMenu::BGVideo);
    table.Field("StagePreview", &MainMenu::StagePreview);
    table.Field("Music", &MainMenu::Music);
    table.Field("AudioClip", &MainMenu::AudioClip);
    table.Field("CommonText", &MainMenu::CommonText);
    table.Field("NoticeText", &MainMenu::NoticeText);
    table.Field("MedalCount", &MainMenu::MedalCount);
    table.Field("StageCaption", &MainMenu::StageCaption);
    table.Field("FadeScreen", &MainMenu::FadeScreen);
    table.Field("NoticeAnimator", &MainMenu::NoticeAnimator);
    table.Field("TopLists", &MainMenu::TopLists);
    table.Field("StageList", &MainMenu::StageList);
    table.Field("OptionTabs", &MainMenu::OptionTabs);
    table.Field("CharacterAnimators", &MainMenu::CharacterAnimators);
    table.Field("MedalLists", &MainMenu::MedalLists);
    table.Field("VideoPage", &MainMenu::VideoPage);
    table.Field("GamePage", &MainMenu::GamePage);
    table.Field("AudioPage", &MainMenu::AudioPage);
    table.Field("GameRoomPage", &MainMenu::GameRoomPage);
    table.Field("StylePage", &MainMenu::StylePage);
    table.Field("StylePreview", &MainMenu::StylePreview);
    table.ReadOnly("MenuState", &MainMenu::MenuState);
    table.ReadOnly("Page", &MainMenu::Page);
    table.ReadOnly("MainMenuSelector", &MainMenu::MainMenuSelector);
    table.ReadOnly("PlayerSelector", &MainMenu::PlayerSelector);
    table.ReadOnly("ActSelector", &MainMenu::ActSelector);
    table.ReadOnly("OptionsSelector", &MainMenu::OptionsSelector);
    table.ReadOnly("Index", &MainMenu::Index);
    table.ReadOnly("VerIndex", &MainMenu::VerIndex);
    table.ReadOnly("CharSelected", &MainMenu::CharSelected);
    table.ReadOnly("GoToTitleScreen", &MainMenu::GoToTitleScreen);
    // Derived from OpenPage, so there is no flag to keep in step. Trial select lies inside single
    // player, so both this and IsTrialSelect are true there.
    table.ReadOnly("IsSinglePlayer", [](const MainMenu& menu) {
        return menu.OpenPage == MenuPage::SinglePlayer || menu.OpenPage == MenuPage::TrialSelect;
    });
    table.ReadOnly("IsTrialSelect", [](const MainMenu& menu) { return menu.OpenPage == MenuPage::TrialSelect; });
    table.ReadOnly("IsExtras", [](const MainMenu& menu) { return menu.OpenPage == MenuPage::Extras; });
    table.ReadOnly("IsActSelect", [](const MainMenu& menu) { return menu.OpenPage == MenuPage::Stages; });
    table.Method("StateActTrialStart", &MainMenu::StateActTrialStart);
    table.Method("StateGoldMedalResultsStart", &MainMenu::StateGoldMedalResultsStart);
    table.Method("StateOptionsStart", &MainMenu::StateOptionsStart);
    // These five pages keep their row in the shared Index, so each has to start at row 0 and not
    // at whatever number another page left.
    for (const Name state : {"StateVideoTab", "StateGameTab", "StateAudioTab", "StateExtrasGame", "StateUIConfig"}) {
        table.Method(state + "Start", &MainMenu::SelectFirstRow);
    }
    table.Method("StateLoadStart", &MainMenu::StartLeaving);
    table.Method("StateExitStart", &MainMenu::StartLeaving);
}

void MainMenu::OnStarted() {
    Panels = FindComponents<MenuPanel>();
    for (int list = 0; list < TopLists.Count(); ++list) {
        // Locks the rows whose press StateMainMenu refuses. Exit stays unlocked, as its None is a
        // value. TopLists may not be longer than Lists, and each list needs a row for every entry.
        for (int row = 0; const Entry& entry : Lists[list].Entries)
            TopLists[list]->Row(row++).SetLocked(!entry.LeadsTo);
    }
    FillStageList();
    CheerVoice = LoadVoiceLine(CheerLine);
    Begin(STATE(*this, StateMainMenu));
}

void MainMenu::FrameTick() {
    StagedScreen::FrameTick();
    PoseCharacters();
    // Panels learn of a page change only through this call, so it is enough for a state to set
    // OpenPage.
    for (const auto& panel : Panels) panel->Follow(OpenPage, SelectedEntry());
    XAxis.Read(MenuInput::Horizontal(), Now());
    YAxis.Read(MenuInput::Vertical(), Now());
}

void MainMenu::StateMainMenu() {
    MenuState = State::MainMenu;
    const auto entries = EntriesOf(OpenPage);
    // One selector serves all four lists, of 5, 3, 2 and 3 entries, so whatever sets OpenPage to a
    // list must also set a selector that fits it.
    Browse(YAxis, MainMenuSelector, static_cast<int>(entries.size()));
    TopLists[ListIndex(OpenPage)]->Select(MainMenuSelector);
    const Entry& entry = entries[static_cast<std::size_t>(MainMenuSelector)];
    CommonText->Text = entry.Help;

    if (MenuInput::Confirm()) {
        PlayAudio(entry.LeadsTo ? Sound::Confirm : Sound::Refusal);
        if (entry.LeadsTo) Open(*entry.LeadsTo);
    } else if (MenuInput::Back()) {
        PlayAudio(Sound::Back);
        // Going back from the top list sets this; the Exit entry reaches the same StateExit with
        // it still false, and so quits the program.
        GoToTitleScreen = OpenPage == MenuPage::Top;
        if (GoToTitleScreen) Open(MenuPage::None);
        else ReturnToList();
    }
}

void MainMenu::Open(MenuPage page) {
    OpenPage = page;
    switch (page) {
    case MenuPage::None: return ChangeState(STATE(*this, StateExit));
    case MenuPage::Characters: return ChangeState(STATE(*this, StateActTrial));
    case MenuPage::Medals: return ChangeState(STATE(*this, StateGoldMedalResults));
    case MenuPage::Options: return ChangeState(STATE(*this, StateOptions));
    case MenuPage::VideoTab: return ChangeState(STATE(*this, StateVideoTab));
    case MenuPage::GameTab: return ChangeState(STATE(*this, StateGameTab));
    case MenuPage::AudioTab: return ChangeState(STATE(*this, StateAudioTab));
    case MenuPage::GameRoom: return ChangeState(STATE(*this, StateExtrasGame));
    case MenuPage::UIConfig: return ChangeState(STATE(*this, StateUIConfig));
    // List pages share StateMainMenu, so only the selector changes. Stages must not be opened this
    // way, as it is not in Lists; StateActTrial sets it directly.
    default: MainMenuSelector = FirstOpenEntry(page);
    }
}

void MainMenu::ReturnToList() {
    for (const TopList& list : Lists) {
        // An entry without a destination never equals a page. From the game room this finds the
        // third entry of extras, which gives OpenPage Extras and selector 2. A page that no entry
        // leads to, such as Top, changes nothing.
        const auto entry = std::ranges::find(list.Entries, OpenPage, &Entry::LeadsTo);
        if (entry == list.Entries.end()) continue;
        OpenPage = list.Page;
        MainMenuSelector = static_cast<int>(entry - list.Entries.begin());
        return ChangeState(STATE(*this, StateMainMenu));
    }
}

// Starts both leaving states. Loading comes here with a page still open, so OpenPage is cleared to
// let that page's panels go during the fade.
void MainMenu::StartLeaving() {
    OpenPage = MenuPage::None;
    FadeScreen->SetTrigger("FadeIn");
}

// Both leaving states call this each frame, so the music fades at the same rate and the load or
// the quit waits the same 2.5 seconds.
bool MainMenu::FadeOut() {
    FadeVolume(*Music, 0, MusicFadeRate);
    return JustPassed(LeaveTime);
}

void MainMenu::StateLoad() {
    MenuState = State::Load;
    // ActSelector must by now be TestStage or a playable stage, or ChosenScene throws.
    // BrowseStages and StateExtrasGame see to that before they change to this state.
    if (FadeOut()) GameManager::Instance()->SetLoadingTo(ChosenScene(), false);
}

void MainMenu::StateExit() {
    MenuState = State::Exit;
    if (!FadeOut()) return;
    if (GoToTitleScreen) Scenes().Load("TitleScreen");
    else World::Current().QuitRequested = true;
}

void MainMenu::Browse(MenuInput::RepeatingAxis& axis, int& selection, int count) {
    // Move changes the selection itself and reports whether it did, so a frame without a step
    // makes no sound.
    if (axis.Move(selection, count)) PlayAudio(Sound::Move);
}

// Gives the panels the number they compare with their Entries. MainMenuSelector is not among the
// cases, so on the list pages they get Index and not the list's row.
int MainMenu::SelectedEntry() const {
    switch (OpenPage) {
    case MenuPage::Characters: return PlayerSelector;
    case MenuPage::Stages: return ActSelector;
    case MenuPage::Options: return OptionsSelector;
    default: return Index;
    }
}

void MainMenu::PlayAudio(Sound sound) {
    // The enumerator's number is the position in AudioClip, so a new sound needs the same place in
    // both.
    AudioManager::Instance()->PlayClip(AudioClip.OrNone(static_cast<int>(sound)), SoundVolume);
}

} // namespace game
