/*
 * Keeps the play positions of a source, in samples, without asking the device. Whatever starts or
 * jumps goes through Begin, which gives the playback a new take and lists the source with the
 * AudioSystem; the system then calls Advance on listed sources and unlists those with nothing
 * left. Playing stays true while the clip is paused, so a paused source remains listed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"

namespace engine {

bool AudioSource::Playback::Advance(double seconds, bool loop) {
    if (Paused) return true;
    // Counted in the clip's own samples: half a second at 44100 Hz moves it by 22050.
    Position += seconds * Clip->SampleRate;
    // Keeps the overshoot, so that a loop does not drift: in a clip of 1000 samples, 1010 becomes
    // 10.
    if (loop) Position = std::fmod(Position, Clip->SampleCount);
    return Position < Clip->SampleCount;
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip == Main.Clip) return;
    // Resets position, pause and take along with the clip. One-shots play on.
    Main = {std::move(clip)};
    Playing = false;
}

void AudioSource::Begin(Playback& playback) {
    auto& system = Service<AudioSystem>();
    // Under a new take the voice pool starts a fresh voice at the current position, instead of
    // going on with the old one.
    playback.Take = system.NewTake();
    // Lists the source only if it is not listed yet; a second entry would advance it twice in a
    // frame.
    if (!std::exchange(Listed, true)) system.Add(*this);
}

void AudioSource::Play() {
    if (!Main.Clip || !IsActiveAndEnabled()) return;
    // Only a clip that is sounding rewinds. A stopped one keeps the position set for it, and a
    // paused one the place where it paused.
    if (Playing && !Main.Paused) Main.Position = 0;
    Playing = true;
    Main.Paused = false;
    Begin(Main);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
    if (clip && IsActiveAndEnabled()) Begin(OneShots.emplace_back(Playback{clip, volumeScale}));
}

void AudioSource::Stop() {
    Playing = false;
    Main.Position = 0;
    OneShots.clear();
}

void AudioSource::SetPaused(bool paused) {
    Main.Paused = paused;
    for (Playback& shot : OneShots) shot.Paused = paused;
}

bool AudioSource::IsPlaying() const {
    // With no one-shots, all_of is true, so the clip alone decides.
    return (Playing && !Main.Paused) || !std::ranges::all_of(OneShots, &Playback::Paused);
}

float AudioSource::Time() const { return Main.Clip ? static_cast<float>(Main.Position / Main.Clip->SampleRate) : 0; }

void AudioSource::SetTime(float seconds) {
    if (Main.Clip) SetSamplePosition(RoundToInt(seconds * static_cast<float>(Main.Clip->SampleRate)));
}

void AudioSource::SetSamplePosition(int sample) {
    if (!Main.Clip) return;
    // Stops at the last sample, so the position stays inside the clip: 0 to 999 for 1000 samples.
    Main.Position = Clamp(sample, 0, Main.Clip->SampleCount - 1);
    if (Playing) Begin(Main);
}

void AudioSource::OnEnabled() {
    if (PlayOnEnable && !Playing) Play();
}

void AudioSource::Advance(float seconds) {
    const double played = static_cast<double>(seconds) * Clamp(Pitch, 0.0f, HighestPitch);
    if (Playing && !Main.Advance(played, Loop)) {
        Playing = false;
        Main.Position = 0;
    }
    for (Playback& shot : OneShots) {
        // A null clip marks a finished shot, which is erased after the loop, before anything reads
        // its clip again.
        if (!shot.Advance(played, false)) shot.Clip = nullptr;
    }
    std::erase_if(OneShots, [](const Playback& shot) { return !shot.Clip; });
}

void AudioSource::Register(ClassTable<AudioSource>& table) {
    table.Property("Clip", &AudioSource::Clip, &AudioSource::SetClip);
    table.Field("Volume", &AudioSource::Volume);
    table.Field("Pitch", &AudioSource::Pitch);
    table.Field("Loop", &AudioSource::Loop);
    table.Field("Mute", &AudioSource::Mute);
    table.Field("PlayOnEnable", &AudioSource::PlayOnEnable);
    table.Field("Group", &AudioSource::Group);
    table.Field("SpatialBlend", &AudioSource::SpatialBlend);
    table.Field("MinDistance", &AudioSource::MinDistance);
    table.Field("MaxDistance", &AudioSource::MaxDistance);
    table.ReadOnly("IsPlaying", &AudioSource::IsPlaying);
    table.ReadOnly("Time", &AudioSource::Time);
}

ENGINE_REGISTER(AudioSource);

} // namespace engine
