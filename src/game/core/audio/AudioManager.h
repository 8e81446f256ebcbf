#pragma once

#include "game/core/Singleton.h"

namespace engine {
struct AudioClip;
class AudioMixer;
class AudioSource;
} // namespace engine

namespace game {

/// Owns the mixer, keeps its volumes at the options, and plays the sounds and voices that have no place in the world.
class AudioManager : public Singleton<AudioManager> {
public:
    Asset<AudioMixer> MainMixer;
    Ref<AudioSource> Audio;
    Ref<AudioSource> VoiceAudio;

    /// Reaching this through `Instance` brings the manager into being.
    void StartAudioManager() {}

    /// Plays over whatever the source is playing, at the source's volume times `multiplier`.
    void PlayClip(const Asset<AudioClip>& clip, float multiplier = 1) { PlayClip(Audio, clip, multiplier); }
    void PlayClip(Ref<AudioSource> source, const Asset<AudioClip>& clip, float multiplier = 1);

    /// The same, but cuts off the line before unless `uncut`.
    void PlayVoiceClip(const Asset<AudioClip>& clip, float multiplier = 1, bool uncut = false) {
        PlayVoiceClip(VoiceAudio, clip, multiplier, uncut);
    }
    void PlayVoiceClip(Ref<AudioSource> source, const Asset<AudioClip>& clip, float multiplier = 1, bool uncut = false);

    /// Adds a source to `holder` that plays through the mixer group "Music", "Sounds" or "Voices".
    Ref<AudioSource> AddSource(SceneObject& holder, Name group) const;

    void OnCreated() override;
    void FrameTick() override;
    static void Register(ClassTable<AudioManager>& table);
};

} // namespace game
