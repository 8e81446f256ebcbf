/*
 * Lets a clip's events play a voice line or start a source by index. The voice list is chosen at
 * each call, so a change of language holds from the next line on.
 */
#include "game/core/audio/PlayEventAudio.h"

#include "game/core/audio/Sounds.h"
#include "game/core/options/Settings.h"

namespace game {

ENGINE_REGISTER(PlayEventAudio);

void PlayEventAudio::Register(ClassTable<PlayEventAudio>& table) {
    table.Field("VoiceAudio", &PlayEventAudio::VoiceAudio);
    table.Field("English", &PlayEventAudio::English);
    table.Field("Japanese", &PlayEventAudio::Japanese);
    table.Field("Audios", &PlayEventAudio::Audios);
    table.Method("PlayEventVoice", &PlayEventAudio::PlayEventVoice);
    table.Method("PlayEventClip", &PlayEventAudio::PlayEventClip);
}

void PlayEventAudio::PlayEventVoice(int index) {
    const Name language = Settings::Instance()->AudioLanguage();
    // Without this check any other language would fall to the Japanese list below.
    if (!language.IsAnyOf("e", "j")) return;
    // One index serves both lists, so they must hold the same lines in the same order.
    PlayOn(*VoiceAudio, (language == "e" ? English : Japanese).OrNone(index));
}

void PlayEventAudio::PlayEventClip(int index) {
    if (const auto source = Audios.OrNone(index)) source->Play();
}

} // namespace game
