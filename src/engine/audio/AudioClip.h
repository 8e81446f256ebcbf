#pragma once

#include "engine/data/Resources.h"

namespace engine {

/// A sound file. Loading reads only its header; samples are decoded when a device first needs them.
struct AudioClip {
    /// Looks for the extensions ".ogg" and ".wav". A broken file is a logged error, and reads as none.
    static std::shared_ptr<AudioClip> FromResource(Resources& resources, std::string_view path);

    /// Seconds.
    float Length() const { return static_cast<float>(SampleCount) / static_cast<float>(SampleRate); }

    std::filesystem::path File;
    int SampleCount = 0; ///< in each channel
    int SampleRate = 1;
    int Channels = 1;
};

} // namespace engine
