/*
 * Waits on the title with two ways out: a start press leads to the main menu, and 30 seconds
 * without one lead to the title video. Either way the music fades in a state of its own before the
 * scene is loaded.
 */
#include "game/ui/screens/TitleScreen.h"

#include "game/core/audio/Sounds.h"
#include "game/ui/MenuInput.h"

namespace game {
namespace {

// Seconds, each from the start of its own state.
constexpr float DeafTime = 0.5f;
constexpr float IdleTime = 30;
constexpr float MusicHoldTime = 1;
constexpr float MenuDelay = 3;
constexpr float VideoDelay = 2;

constexpr float MenuFadeRate = 2.5f;
constexpr float VideoFadeRate = 3.5f;

} // namespace

ENGINE_REGISTER(TitleScreen);

void TitleScreen::Register(ClassTable<TitleScreen>& table) {
    table.Base<StagedScreen>();
    table.Field("TitleScreenAnimator", &TitleScreen::TitleScreenAnimator);
    table.Field("Audio", &TitleScreen::Audio);
    table.Field("AudioClip", &TitleScreen::AudioClip);
    table.Field("MusicAudio", &TitleScreen::MusicAudio);
    table.Method("StateStarterStart", &TitleScreen::StateStarterStart);
    table.Method("StateToVideoStart", &TitleScreen::StateToVideoStart);
}

void TitleScreen::StateIdle() {
    // Tested before the button, so a press in the step that passes the limit is ignored.
    if (TimeInState() > IdleTime) return ChangeState(STATE(*this, StateToVideo));
    if (!MenuInput::Start() || TimeInState() <= DeafTime) return;
    PlayOn(*Audio, AudioClip);
    TitleScreenAnimator->SetTrigger("OnPress");
    ChangeState(STATE(*this, StateStarter));
}

void TitleScreen::StateStarter() {
    if (TimeInState() > MusicHoldTime) FadeVolume(*MusicAudio, 0, MenuFadeRate);
    // The music holds for 1 second and has 2 more to fade. The state keeps running after that, and
    // `JustPassed` makes sure the load is requested only once.
    if (JustPassed(MenuDelay)) Scenes().Load("MainMenu");
}

void TitleScreen::StateToVideo() {
    FadeVolume(*MusicAudio, 0, VideoFadeRate);
    if (JustPassed(VideoDelay)) Scenes().Load("TitleVideo");
}

} // namespace game
