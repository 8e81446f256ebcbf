/*
 * Freezes the game behind a menu and runs the menu as a chain of timed states. `StateIdle` and
 * `StateStartOverOptions` take input, and `Leave` plays the sound, starts the animation and moves
 * on. The resume, start over and exit states wait for their animation before they act. Whatever
 * `OnStarted` holds back is given back through `ReleaseTimeAndSounds`, which each of those three
 * endings calls.
 */
#include "game/ui/screens/PauseMenu.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/stage/StageManager.h"
#include "game/ui/UI.h"
#include "game/ui/widgets/MenuList.h"

namespace game {
namespace {

// The values are row indexes compared with `OptionSelector`, so they must match the order of the
// rows in `Options`, and those below the order in `RestartOptions`.
enum Option { ResumeRow, StartOverRow, ExitRow };
enum RestartOption { SectionRow, StageRow };

// Seconds that the animations take.
constexpr float OpenTime = 0.25f;
constexpr float CloseTime = 0.275f;
constexpr float FadeTime = 0.35f;

void SetMusicVolume(const UI& hud, float volume) {
    if (const auto music = hud.StageManager->BGMPlayer) music->Volume = volume;
}

} // namespace

ENGINE_REGISTER(PauseMenu);

void PauseMenu::Register(ClassTable<PauseMenu>& table) {
    table.Base<StagedScreen>();
    table.Field("Options", &PauseMenu::Options);
    table.Field("RestartOptions", &PauseMenu::RestartOptions);
    table.Field("PauseMenuAnimator", &PauseMenu::PauseMenuAnimator);
    table.Field("AudioClip", &PauseMenu::AudioClip);
    table.ReadOnly("PauseState", &PauseMenu::PauseState);
    table.ReadOnly("OptionSelector", &PauseMenu::OptionSelector);
    table.ReadOnly("CannotRestart", &PauseMenu::CannotRestart);
    table.ReadOnly("RestartStage", &PauseMenu::RestartStage);
    // These run on entry to the state in their name. Both lists share `OptionSelector`, so it
    // returns to 0 whenever either list is entered; otherwise a row chosen in one would carry over
    // to the other.
    table.Method("StateIdleStart", &PauseMenu::SelectFirstRow);
    table.Method("StateStartOverOptionsStart", &PauseMenu::SelectFirstRow);
    table.Method("StateStartOverStart", &PauseMenu::FadeOut);
    table.Method("StateExitStart", &PauseMenu::FadeOut);
}

void PauseMenu::OnStarted() {
    GameManager& game = *GameManager::Instance();
    game.GameState = GameManager::State::Paused;
    // Must come before `HoldSounds`, which reaches the music through `HUD`.
    HUD = FindComponent<UI>();
    HoldSounds();
    Begin(STATE(*this, StateOpen));

    // With 0 lives the row is locked; with 1 it is still open.
    CannotRestart = game.GetLifeCount() <= 0;
    Options->Row(StartOverRow).SetLocked(CannotRestart);
    PauseMenuAnimator->SetTrigger("On Open");
    Play(Sound::Open);
}

void PauseMenu::FrameTick() {
    StagedScreen::FrameTick();
    YAxis.Read(MenuInput::Vertical(), Clock());
}

void PauseMenu::StateOpen() {
    PauseState = State::Open;
    // The timing still advances with the time scale at 0, because `Clock` is overridden to return
    // unscaled time.
    SetTimeScale(0);
    if (TimeInState() > OpenTime) ChangeState(STATE(*this, StateIdle));
}

void PauseMenu::StateIdle() {
    PauseState = State::Idle;
    Browse(*Options);
    if (MenuInput::Confirm()) ChooseOption();
    else if (MenuInput::Back() || MenuInput::Start()) Leave(Sound::Close, "On Hide", STATE(*this, StateResume));
}

void PauseMenu::ChooseOption() {
    switch (OptionSelector) {
    case ResumeRow: return Leave(Sound::Select, "On Hide", STATE(*this, StateResume));
    case StartOverRow: return ChooseStartOver();
    case ExitRow: return Leave(Sound::Select, "On Hide", STATE(*this, StateExit));
    }
}

void PauseMenu::ChooseStartOver() {
    // A refusal changes no state, so the menu stays on the same row.
    if (CannotRestart) Play(Sound::Refusal);
    else if (HUD->StageManager->FirstSection) Leave(Sound::Select, "On Hide", STATE(*this, StateStartOver));
    else Leave(Sound::Select, "On Restart Options", STATE(*this, StateStartOverOptions));
}

void PauseMenu::StateResume() {
    PauseState = State::Resume;
    if (!JustPassed(CloseTime)) return;
    GameManager::Instance()->GameState = GameManager::State::Playing;
    HUD->IsPaused = false;
    SetMusicVolume(*HUD, 1);
    ReleaseTimeAndSounds();
    Destroy(Object());
}

void PauseMenu::StateStartOverOptions() {
    PauseState = State::StartOverOptions;
    Browse(*RestartOptions);
    if (MenuInput::Confirm()) {
        // Row 0 gives false and restarts this section; row 1 gives true and restarts the stage.
        RestartStage = OptionSelector == StageRow;
        Leave(Sound::Select, "On Restart Hide", STATE(*this, StateStartOver));
    } else if (MenuInput::Back()) {
        Leave(Sound::Close, "On Restart Close", STATE(*this, StateIdle));
    } else if (MenuInput::Start()) {
        Leave(Sound::Close, "On Restart Hide", STATE(*this, StateResume));
    }
}

void PauseMenu::StateStartOver() {
    PauseState = State::StartOver;
    if (!JustPassed(FadeTime)) return;
    GameManager::Instance()->OnStageRestart(RestartStage);
    ReleaseTimeAndSounds();
}

void PauseMenu::StateExit() {
    PauseState = State::Exit;
    if (!JustPassed(FadeTime)) return;
    GameManager::Instance()->Exit(false);
    ReleaseTimeAndSounds();
}

void PauseMenu::Browse(MenuList& list) {
    if (YAxis.Move(OptionSelector, list.Count())) Play(Sound::Move);
    list.Select(OptionSelector);
}

void PauseMenu::Leave(Sound sound, Name trigger, StateMachine::PlayerState next) {
    Play(sound);
    PauseMenuAnimator->SetTrigger(trigger);
    ChangeState(next);
}

void PauseMenu::Play(Sound sound) { AudioManager::Instance()->PlayClip(AudioClip.OrNone(static_cast<int>(sound))); }

void PauseMenu::HoldSounds() {
    PausedAudioSources = FindComponents<AudioSource>();
    // Only sources that were playing are kept. Without this, resuming would also start those that
    // were already silent before the pause.
    std::erase_if(PausedAudioSources, [](const auto& source) { return !source->IsPlaying(); });
    for (const auto& source : PausedAudioSources) source->Pause();
    SetMusicVolume(*HUD, 0);
}

// Also when the scene is about to go: some sources last for the whole run.
void PauseMenu::ReleaseTimeAndSounds() {
    // The list is emptied as it is taken, so a second call resumes nothing. A source may have been
    // destroyed meanwhile, hence the check.
    for (const auto& source : std::exchange(PausedAudioSources, {})) {
        if (source) source->Resume();
    }
    SetTimeScale(1);
}

} // namespace game
