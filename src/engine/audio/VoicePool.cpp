#include "engine/audio/VoicePool.h"

#include "engine/math/Scalar.h"

#include <AL/alext.h>
#include <algorithm>

namespace engine {
namespace {

constexpr float HighestGain = 4;

/// Long enough for the mixer to ramp a voice down: stopping it outright would click.
constexpr int ReleaseFrames = 4;

/// Degrees to the side for a full pan, which leaves a little for the far ear.
constexpr float WidestAngle = 45;

/// Stereo clips are music, which must never drop out. Then come the loudest, and of equals the oldest.
bool MattersMore(const Sound& a, const Sound& b) {
    return std::tie(a.Clip->Channels, a.Gain, b.Take) > std::tie(b.Clip->Channels, b.Gain, a.Take);
}

} // namespace

VoicePool::VoicePool() {
    for (Voice& voice : Voices) {
        alGenSources(1, &voice.Source);
        alSourcei(voice.Source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(voice.Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(voice.Source, AL_MAX_GAIN, HighestGain);
    }
}

VoicePool::~VoicePool() {
    for (Voice& voice : Voices) alDeleteSources(1, &voice.Source);
}

void VoicePool::Follow(std::span<Sound> sounds) {
    if (sounds.size() > MostSounds) {
        std::ranges::sort(sounds, MattersMore);
        sounds = sounds.first(MostSounds);
    }
    for (Voice& voice : Voices) {
        if (voice.Take == 0) {
            if (voice.FadeFrames > 0 && --voice.FadeFrames == 0) Free(voice);
        } else if (const auto sound = std::ranges::find(sounds, voice.Take, &Sound::Take); sound != sounds.end()) {
            Adjust(voice, *sound);
            if (voice.WaitingAt) PlayIfDecoded(voice, *sound);
        } else {
            Release(voice);
        }
    }
    for (const Sound& sound : sounds) {
        if (std::ranges::count(Voices, sound.Take, &Voice::Take) == 0) Start(sound);
    }
}

void VoicePool::Start(const Sound& sound) {
    Voice& voice = *std::ranges::min_element(
        Voices, {}, [](const Voice& candidate) { return std::pair(candidate.Take, candidate.FadeFrames); });
    Free(voice);
    voice.Take = sound.Take;
    voice.WaitingAt = sound.Position;
    Adjust(voice, sound);
    PlayIfDecoded(voice, sound);
}

// A tune that takes a few frames to decode runs that much late, rather than lose its first note.
void VoicePool::PlayIfDecoded(Voice& voice, const Sound& sound) {
    const ALuint buffer = Samples.BufferOf(*sound.Clip);
    if (buffer == 0) return;
    alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.Source, AL_SAMPLE_OFFSET, *voice.WaitingAt);
    alSourcePlay(voice.Source);
    voice.WaitingAt.reset();
}

void VoicePool::Adjust(const Voice& voice, const Sound& sound) {
    const float angle = sound.Pan * WidestAngle * DegreesToRadians;
    alSourcef(voice.Source, AL_GAIN, Min(sound.Gain, HighestGain));
    alSourcef(voice.Source, AL_PITCH, sound.Pitch);
    alSource3f(voice.Source, AL_POSITION, Sin(angle), 0, -Cos(angle));
    alSourcei(voice.Source, AL_LOOPING, sound.Loop);
}

void VoicePool::Release(Voice& voice) {
    alSourcef(voice.Source, AL_GAIN, 0);
    voice.Take = 0;
    voice.FadeFrames = ReleaseFrames;
}

void VoicePool::Free(Voice& voice) {
    alSourceStop(voice.Source);
    alSourcei(voice.Source, AL_BUFFER, 0);
    voice.FadeFrames = 0;
}

} // namespace engine
