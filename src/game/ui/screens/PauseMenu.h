#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/ui/MenuInput.h"
#include "game/ui/screens/StagedScreen.h"

namespace game {

class MenuList;
class UI;

/// Stops time and sound, and offers to resume, start over or leave. It runs on real time.
class PauseMenu : public StagedScreen {
public:
    ENGINE_NESTED_ENUM(State, Open, Idle, Resume, StartOver, StartOverOptions, Exit)

    State PauseState = State::Open;
    int OptionSelector = 0;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<PauseMenu>& table);

private:
    enum class Sound { Open, Close, Move, Select, Refusal };

    float Clock() const override { return UnscaledNow(); }

    void StateOpen();
    void StateIdle();
    void StateResume();
    void StateStartOverOptions();
    void StateStartOver();
    void StateExit();

    void SelectFirstRow() { OptionSelector = 0; }
    void FadeOut() { PauseMenuAnimator->SetTrigger("On Fade Out"); }
    void Browse(MenuList& list);
    void ChooseOption();
    void ChooseStartOver();
    void Leave(Sound sound, Name trigger, StateMachine::PlayerState next);
    void Play(Sound sound);
    void HoldSounds();
    void ReleaseTimeAndSounds();

    Ref<MenuList> Options, RestartOptions;
    Ref<Animator> PauseMenuAnimator;
    List<Asset<engine::AudioClip>> AudioClip; ///< by `Sound`

    Ref<UI> HUD;
    List<Ref<AudioSource>> PausedAudioSources;
    MenuInput::RepeatingAxis YAxis;
    bool CannotRestart = false; ///< no life is left to pay for it
    bool RestartStage = false;  ///< from the stage's first section rather than this one
};

} // namespace game
