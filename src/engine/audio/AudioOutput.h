#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

class VoicePool;

inline constexpr float HighestPitch = 8;

/// Something that should be heard in this frame.
struct Sound {
    std::uint64_t Take = 0; ///< the same from frame to frame for as long as the sound plays straight on
    const AudioClip* Clip = nullptr;
    int Position = 0; ///< samples
    float Gain = 1;
    float Pitch = 1;
    float Pan = 0; ///< -1 is left and 1 is right
    bool Loop = false;
};

/// An open sound device.
class AudioOutput {
public:
    enum class Kind { Loudspeaker, Loopback };

    /// Null when there is no such device.
    static std::unique_ptr<AudioOutput> Open(Kind kind);
    ~AudioOutput();

    /// Starts, adjusts and stops voices so that these sounds are heard. Reorders them.
    void Follow(std::span<Sound> sounds);

    /// For a loopback device only.
    void Render(std::span<float> samples);

private:
    struct Device;

    AudioOutput();

    std::unique_ptr<Device> Opened;
    std::unique_ptr<VoicePool> Voices;
};

} // namespace engine
