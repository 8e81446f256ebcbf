#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasText.h"
#include "game/ui/MenuInput.h"
#include "game/ui/menu/OptionPage.h"
#include "game/ui/screens/StagedScreen.h"

namespace game {

class BackgroundVideo;
class GoldMedalUI;
class HudStylePreview;
class MenuList;

/// The main menu: its lists, the choice of character and stage, the medal lists, the options and the game room.
/// It decides which page is open; the scene's `MenuPanel`s come and go by that.
class MainMenu : public StagedScreen {
public:
    ENGINE_NESTED_ENUM(State, MainMenu, ActTrial, GoldMedalResults, ExtrasGame, Options, VideoTab, GameTab, AudioTab,
                       UIConfig, Load, Exit)

    static constexpr int TestStage = 1000; ///< as an `ActSelector`

    State MenuState = State::MainMenu;
    int MainMenuSelector = 0; ///< in the top list or its open sub-list
    int PlayerSelector = 0;
    int ActSelector = 0; ///< also names the stage to load
    int OptionsSelector = 0;
    int Index = 0;    ///< the row of an option page, or the story of the medal list
    int VerIndex = 0; ///< how far the medal list is scrolled

    MenuPage Page() const { return OpenPage; }

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<MainMenu>& table);

private:
    enum class Sound { Move, Confirm, Refusal, Back, Change, Saved };

    // MainMenu.cpp: the lists of the top page, and leaving
    void StateMainMenu();
    void Open(MenuPage page);

    /// Goes back to the list that leads to the open page, with that entry selected.
    void ReturnToList();
    void StartLeaving();
    void StateLoad();
    void StateExit();

    /// One frame of leaving. True when the time is up.
    bool FadeOut();
    void Browse(MenuInput::RepeatingAxis& axis, int& selection, int count);
    int SelectedEntry() const;
    void PlayAudio(Sound sound);

    // MainMenuTrial.cpp: characters, stages and medals
    void FillStageList();
    std::string_view ChosenScene() const;
    void StateActTrialStart();
    void StateActTrial();
    void BrowseCharacters();
    void BrowseStages();
    void PoseCharacters();
    void StateGoldMedalResultsStart();
    void StateGoldMedalResults();

    // MainMenuOptions.cpp
    void StateOptionsStart() { OptionsSelector = 0; }
    void StateOptions();
    void StateVideoTab() { RunTab(State::VideoTab, *VideoPage); }
    void StateGameTab() { RunTab(State::GameTab, *GamePage); }
    void StateAudioTab() { RunTab(State::AudioTab, *AudioPage); }
    void StateExtrasGame();
    void StateUIConfig();
    void SelectFirstRow() { Index = 0; }
    void RunTab(State state, OptionPage& page);
    void EditRows(OptionPage& page);
    void Close(OptionPage& page, Sound sound);

    Ref<BackgroundVideo> BGVideo, StagePreview;
    Ref<AudioSource> Music;
    List<Asset<engine::AudioClip>> AudioClip; ///< by `Sound`
    Ref<CanvasText> CommonText;               ///< the help line
    Ref<CanvasText> NoticeText, MedalCount, StageCaption;
    Ref<Animator> FadeScreen, NoticeAnimator;
    List<Ref<MenuList>> TopLists; ///< the top list, single player, trial select and extras
    Ref<MenuList> StageList, OptionTabs;
    List<Ref<Animator>> CharacterAnimators;
    List<Ref<GoldMedalUI>> MedalLists; ///< by story
    Ref<OptionPage> VideoPage, GamePage, AudioPage, GameRoomPage, StylePage;
    Ref<HudStylePreview> StylePreview;

    List<Ref<MenuPanel>> Panels;
    MenuPage OpenPage = MenuPage::Top;
    MenuInput::RepeatingAxis XAxis, YAxis;
    bool GoToTitleScreen = false; ///< rather than quit
    bool CharSelected = false;
    float CharSelectTimer = 0; ///< when the character was chosen

    static constexpr std::string_view CheerLine = "sys01_e00_vk"; ///< the voice line of choosing the character
    Asset<engine::AudioClip> CheerVoice; ///< held from the start, so that choosing reads no file
};

} // namespace game
