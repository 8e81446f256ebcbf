#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Engine.h"

namespace game {

/// Voices and sounds for a clip's events to call. An index outside its list plays nothing.
class PlayEventAudio : public Component {
public:
    Ref<AudioSource> VoiceAudio;
    List<Asset<AudioClip>> English, Japanese; ///< any other voice language is silent
    List<Ref<AudioSource>> Audios;

    void PlayEventVoice(int index);
    void PlayEventClip(int index);

    static void Register(ClassTable<PlayEventAudio>& table);
};

} // namespace game
