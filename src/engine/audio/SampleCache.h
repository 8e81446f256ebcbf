#pragma once

#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <future>

namespace engine {

/// The decoded samples of clips, in the device's buffers. Short clips are decoded on first use and kept; long ones
/// are decoded on another thread, and dropped when the next long one is asked for.
class SampleCache {
public:
    /// 0 while the clip is being decoded, and when it is broken.
    ALuint BufferOf(const AudioClip& clip);

private:
    struct Entry {
        Entry() = default;
        Entry(const Entry&) = delete;
        ~Entry() { alDeleteBuffers(1, &Buffer); }

        std::future<std::vector<std::int16_t>> Decoding;
        ALuint Buffer = 0;
        bool IsLong = false;
    };

    Entry& StartDecoding(const AudioClip& clip);
    void DropIdleLongClips();
    static void Upload(Entry& entry, const AudioClip& clip);

    std::map<std::string, Entry, std::less<>> Entries; ///< by file, which outlasts a clip that is loaded anew
};

} // namespace engine
