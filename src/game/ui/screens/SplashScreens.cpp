/*
 * Loads the settings, starts the audio manager, and then accepts one start press, only while the
 * animator is in "FadeIn". The press plays a sound and triggers the closing animation, which calls
 * `NextScene` to load the title screen.
 */
#include "game/ui/screens/SplashScreens.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/options/Settings.h"
#include "game/ui/MenuInput.h"

namespace game {

ENGINE_REGISTER(SplashScreens);

void SplashScreens::Register(ClassTable<SplashScreens>& table) {
    table.Field("Animator", &SplashScreens::Animator);
    table.Field("Audio", &SplashScreens::Audio);
    table.ReadOnly("PressedStart", &SplashScreens::PressedStart);
    table.Method("NextScene", &SplashScreens::NextScene);
}

void SplashScreens::OnStarted() {
    Settings::Instance()->LoadSettings();
    AudioManager::Instance()->StartAudioManager();
}

void SplashScreens::FrameTick() {
    if (!MenuInput::Start() || PressedStart || !Animator->IsInState("FadeIn")) return;
    PressedStart = true;
    Animator->SetTrigger("On Start Press");
    Audio->Play();
}

} // namespace game
