/*
 * Turns clips into OpenAL buffers, kept by file path. The first request starts the decoding; that
 * call or a later one uploads the result, and from then on the same buffer is returned. A file
 * that fails to decode keeps its entry with buffer 0, so it is logged once and not tried again.
 */
#include "engine/audio/SampleCache.h"

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Samples that can be decoded within a small part of a frame.
constexpr int MostSamplesDecodedAtOnce = 200'000;

} // namespace

ALuint SampleCache::BufferOf(const AudioClip& clip) {
    const auto found = Entries.find(clip.File.native());
    Entry& entry = found != Entries.end() ? found->second : StartDecoding(clip);
    // Polls without waiting. A short clip reports "deferred", which also passes, and is then
    // decoded within this call.
    if (entry.Decoding.valid() && entry.Decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        Upload(entry, clip);
    }
    return entry.Buffer;
}

SampleCache::Entry& SampleCache::StartDecoding(const AudioClip& clip) {
    // The limit covers all channels together: a stereo clip is long above 100,000 samples in each,
    // about 2.3 seconds at 44100 Hz.
    const bool isLong = clip.SampleCount > MostSamplesDecodedAtOnce / clip.Channels;
    if (isLong) DropIdleLongClips();
    Entry& entry = Entries[clip.File.native()];
    entry.IsLong = isLong;
    entry.Decoding = std::async(isLong ? std::launch::async : std::launch::deferred, DecodeSoundFile, clip.File);
    return entry;
}

void SampleCache::DropIdleLongClips() {
    for (auto item = Entries.begin(); item != Entries.end();) {
        Entry& entry = item->second;
        // The device refuses to delete a buffer that a voice is playing.
        if (entry.IsLong && entry.Buffer != 0) alDeleteBuffers(1, &entry.Buffer);
        // Tells whether the deletion was carried out. Entries with buffer 0, still decoding or
        // broken, stay.
        if (entry.Buffer != 0 && !alIsBuffer(entry.Buffer)) {
            entry.Buffer = 0;
            item = Entries.erase(item);
        } else {
            ++item;
        }
    }
}

void SampleCache::Upload(Entry& entry, const AudioClip& clip) {
    // Taking the result leaves the future invalid, so BufferOf uploads an entry only once.
    const std::vector<std::int16_t> samples = entry.Decoding.get();
    if (samples.empty()) return LogError("{}: the sound cannot be decoded", clip.File.string());
    alGenBuffers(1, &entry.Buffer);
    alBufferData(entry.Buffer, clip.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.SampleRate);
}

} // namespace engine
