/*
 * Loads the mixer when created, puts it in use and supplies the sources that were not set
 * beforehand. From then on each frame copies the three volume options to the mixer groups, while
 * clips are layered onto a source through `PlayOn`.
 */
#include "game/core/audio/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/core/audio/Sounds.h"
#include "game/core/options/Settings.h"

namespace game {
namespace {

/// The natural logarithm is meant: it makes the sliders fall off faster than true decibels would.
/// A volume that is not above zero, or not a number, is silence.
float ToDecibels(float volume) { return volume > 0 ? 20 * std::log(Min(volume, 1.0f)) : -Infinity; }

} // namespace

ENGINE_REGISTER(AudioManager);

void AudioManager::Register(ClassTable<AudioManager>& table) {
    table.Field("Audio", &AudioManager::Audio);
    table.Field("VoiceAudio", &AudioManager::VoiceAudio);
    table.ReadOnly("MainMixer", &AudioManager::MainMixer);
}

void AudioManager::OnCreated() {
    MainMixer = Load<AudioMixer>("Master Mixer");
    UseAudioMixer(MainMixer);
    // A source that is already set is kept. Voices get an object and a source of their own, so
    // that cutting off a line does not stop the other sounds.
    if (!Audio) Audio = AddSource(Object(), "Sounds");
    if (!VoiceAudio) VoiceAudio = AddSource(*CreateObject("VoiceAudio", Object()), "Voices");
}

void AudioManager::FrameTick() {
    if (!MainMixer) return;
    const auto& options = Settings::Options();
    // Set anew each frame, so a moved slider is heard at once. An option of 0.5 gives 20 * ln 0.5,
    // about -13.9 dB; 1 and above give 0 dB.
    MainMixer->SetDecibels("Music", ToDecibels(options.MusicVolume));
    MainMixer->SetDecibels("Sounds", ToDecibels(options.SEVolume));
    MainMixer->SetDecibels("Voices", ToDecibels(options.VoiceVolume));
}

Ref<AudioSource> AudioManager::AddSource(SceneObject& holder, Name group) const {
    const auto source = holder.AddComponent<AudioSource>();
    source->Group = group;
    return source;
}

void AudioManager::PlayClip(Ref<AudioSource> source, const Asset<AudioClip>& clip, float multiplier) {
    PlayOn(*source, clip, multiplier);
}

void AudioManager::PlayVoiceClip(Ref<AudioSource> source, const Asset<AudioClip>& clip, float multiplier, bool uncut) {
    // `PlayClip` layers over what is playing, so without this stop two lines would be heard
    // together.
    if (!uncut) source->Stop();
    PlayClip(source, clip, multiplier);
}

} // namespace game
