#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/ui/screens/StagedScreen.h"

namespace game {

/// Leads to the main menu on the start button, or to the attract video when nobody presses it.
class TitleScreen : public StagedScreen {
public:
    void OnStarted() override { Begin(STATE(*this, StateIdle)); }
    static void Register(ClassTable<TitleScreen>& table);

private:
    void StateIdle();
    void StateStarterStart() { TitleScreenAnimator->SetTrigger("OnClose"); }
    void StateStarter();
    void StateToVideoStart() { TitleScreenAnimator->SetTrigger("OnVideo"); }
    void StateToVideo();

    Ref<Animator> TitleScreenAnimator;
    Ref<AudioSource> Audio, MusicAudio;
    Asset<engine::AudioClip> AudioClip; ///< the sound of the press
};

} // namespace game
