#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Engine.h"

namespace game {

/// Drives a source in one of four ways.
class AudioTools : public Component {
public:
    /// Intro, loop and end in turn; a random pitch; a random start; or removing the object once it is silent.
    ENGINE_NESTED_ENUM(Kit, IntroLoop, Pitch, RandomTime, Delete)

    Kit ToolKit = Kit::IntroLoop;
    Ref<AudioSource> Audio;
    Asset<AudioClip> Intro, Loop;
    Asset<AudioClip> End;      ///< with one, `Loop` plays only once
    Vector2 PitchRanges{1, 1}; ///< lowest and highest

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<AudioTools>& table);

private:
    void PlayNextPart();

    bool PlayedLoop = false;
    bool PlayedEnd = false;
};

} // namespace game
