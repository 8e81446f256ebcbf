#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SampleCache.h"

#include <array>

namespace engine {

/// The device's fixed number of voices, which go to the sounds that matter most.
class VoicePool {
public:
    static constexpr std::size_t MostSounds = 32;

    VoicePool();
    ~VoicePool();

    void Follow(std::span<Sound> sounds);

private:
    struct Voice {
        ALuint Source = 0;
        std::uint64_t Take = 0;       ///< 0 while it plays nothing
        int FadeFrames = 0;           ///< left until a released voice is free
        std::optional<int> WaitingAt; ///< the sample from which it will play once its clip is decoded
    };

    void Start(const Sound& sound);
    void PlayIfDecoded(Voice& voice, const Sound& sound);
    static void Adjust(const Voice& voice, const Sound& sound);
    static void Release(Voice& voice);
    static void Free(Voice& voice);

    SampleCache Samples;
    std::array<Voice, MostSounds + 16> Voices; ///< the spare ones are for those that fade out
};

} // namespace engine
