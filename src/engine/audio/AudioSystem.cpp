/*
 * Advances the listed sources at the start of a frame, and after the late tick collects what
 * should be heard, with gain, pitch and pan, for the output to follow. A source comes in through
 * Add when it begins to play, and leaves once neither its clip nor a one-shot is left. The
 * references to sources can become empty, so both passes test them. Without an output only the
 * second pass is skipped, and time runs on.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Objects.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A gain under this takes no voice.
constexpr float Inaudible = 0.001f;

/// The share of a source's range over which it fades to nothing, so that it is not cut off at the edge.
constexpr float EdgeFade = 0.3f;

const AudioListener* FindListener() {
    const AudioListener* newest = nullptr;
    for (const Component* listener : ComponentsOfClass(ClassOf<AudioListener>())) {
        if (listener->IsEnabled()) newest = static_cast<const AudioListener*>(listener);
    }
    return newest;
}

float Attenuation(const AudioSource& source, float distance) {
    if (distance <= source.MinDistance) return 1;
    // With distances of 8 and 80 the fade runs from 56 to 80. At 68 it is half way, so the result
    // is 8 / 68 * 0.5, about 0.06.
    const float edge = InverseLerp(source.MaxDistance, source.MaxDistance * (1 - EdgeFade), distance);
    return source.MinDistance / distance * edge;
}

/// What the listener hears of a source's pitch.
float HeardPitch(const AudioSource& source, const AudioListener* listener) {
    return Min(Max(source.Pitch, 0.0f) * (listener ? Max(listener->Pitch, 0.0f) : 1.0f), HighestPitch);
}

} // namespace

void AudioSystem::Add(AudioSource& source) { Sources.emplace_back(source); }

void AudioSystem::BeginFrame() {
    const AudioListener* listener = FindListener();
    // The listener's pitch slows the clock as well as the sound, so that positions keep step with
    // what is heard.
    const float slowing = listener ? Max(listener->Pitch, 0.0f) : 1.0f;
    for (Ref<AudioSource>& source : Sources) {
        if (!source) continue;
        source->Advance(UnscaledDeltaTime() * slowing);
        // Must agree with the erasure below: once this is false, the next Begin adds the source
        // again.
        source->Listed = source->Playing || !source->OneShots.empty();
    }
    std::erase_if(Sources, [](const Ref<AudioSource>& source) { return !source || !source->Listed; });
}

void AudioSystem::AfterLateTick() {
    if (!Output) return;
    Sounds.clear();
    const AudioListener* listener = FindListener();
    for (const Ref<AudioSource>& source : Sources) {
        // Muted sources and those at pitch 0 take no voice but stay listed; a muted one still
        // moves on.
        if (source && !source->Mute && HeardPitch(*source, listener) > 0) Collect(*source, listener);
    }
    Output->Follow(Sounds);
}

void AudioSystem::Collect(const AudioSource& source, const AudioListener* listener) {
    float gain = Clamp01(source.Volume) * (Mixer ? Mixer->Gain(source.Group) : 1);
    float pan = 0;
    if (listener && source.SpatialBlend > 0) {
        // A source 3 units to the right and 4 ahead is 5 away. With a MinDistance of 8 and full
        // blend, its pan is 3 / 8.
        const Vector3 offset = source.Position() - listener->Position();
        const float distance = Length(offset);
        // The blend mixes full volume with the attenuated one: an attenuation of 0.2 at a blend of
        // 0.5 gives 0.6.
        gain *= Lerp(1, Attenuation(source, distance), source.SpatialBlend);
        // A sound close by stays near the middle, instead of leaping from ear to ear.
        pan = Dot(offset, listener->Right()) / Max(distance, Max(source.MinDistance, 1.0f)) *
              Clamp01(source.SpatialBlend);
    }
    const auto add = [&](const AudioSource::Playback& playback, bool loop) {
        const float scaled = gain * playback.VolumeScale;
        // Written as a negation so that a gain that is not a number is dropped too.
        if (playback.Paused || !(scaled >= Inaudible)) return;
        Sounds.push_back({playback.Take, playback.Clip.Get(), static_cast<int>(playback.Position), scaled,
                          HeardPitch(source, listener), pan, loop});
    };
    if (source.Playing) add(source.Main, source.Loop);
    for (const AudioSource::Playback& shot : source.OneShots) add(shot, false);
}

} // namespace engine
