#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/Engine.h"

namespace game {

/// The first scene: loads the options, and waits for the start button.
class SplashScreens : public Component {
public:
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<SplashScreens>& table);

private:
    /// Called by the closing animation.
    void NextScene() { Scenes().Load("TitleScreen"); }

    Ref<engine::Animator> Animator; ///< a press counts only in its state "FadeIn"
    Ref<AudioSource> Audio;
    bool PressedStart = false;
};

} // namespace game
