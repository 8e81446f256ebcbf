/*
 * Small helpers for playing, fading and loading sounds, which keep no state of their own.
 */
#include "game/core/audio/Sounds.h"

#include "game/core/options/Settings.h"

namespace game {

void PlayOn(AudioSource& source, const Asset<AudioClip>& clip, float multiplier) {
    // With a source volume of 0.5 and a multiplier of 1, the clip is heard at 0.25.
    source.PlayOneShot(clip, source.Volume * multiplier);
}

void FadeVolume(AudioSource& source, float goal, float rate) {
    source.Volume = Lerp(source.Volume, goal, DeltaTime() * rate);
}

Asset<AudioClip> LoadVoiceLine(std::string_view name) {
    return Load<AudioClip>(Format("Win32-Xenon/sound/voice/{}/{}", Settings::Instance()->AudioLanguage(), name));
}

} // namespace game
