#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Engine.h"

namespace game {

/// Plays a clip over whatever the source is playing, scaled by `multiplier` times the source's volume. That volume
/// thus counts twice, which is what the sounds are balanced for. None is skipped.
void PlayOn(AudioSource& source, const Asset<AudioClip>& clip, float multiplier = 1);

/// Eases the source's volume toward `goal` by one frame's worth. `rate` is per second.
void FadeVolume(AudioSource& source, float goal, float rate);

/// A spoken line in the language of the options; none when it has not been recorded.
Asset<AudioClip> LoadVoiceLine(std::string_view name);

} // namespace game
