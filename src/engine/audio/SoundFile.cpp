/*
 * Reads sound files through libsndfile, either the header alone or all samples as 16-bit integers.
 * Both ways go through Open and so accept the same files.
 */
#include "engine/audio/SoundFile.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Scalar.h"

#include <sndfile.h>

namespace engine {
namespace {

/// Over an hour: a header that claims more is broken.
constexpr sf_count_t MostSamples = 200'000'000;

using OpenFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

OpenFile Open(const std::filesystem::path& file, SF_INFO& info) {
    OpenFile opened(sf_open(file.c_str(), SFM_READ, &info), &sf_close);
    // A failed open leaves the caller's zeroed info, which is refused here as well. The upper
    // limit also lets the frame count fit an int.
    if (info.channels < 1 || info.channels > 2 || info.frames <= 0 || info.frames > MostSamples) opened.reset();
    return opened;
}

} // namespace

std::optional<AudioClip> ProbeSoundFile(const std::filesystem::path& file) {
    SF_INFO info{};
    if (!Open(file, info)) return std::nullopt;
    return AudioClip{file, static_cast<int>(info.frames), info.samplerate, info.channels};
}

std::vector<std::int16_t> DecodeSoundFile(const std::filesystem::path& file) {
    SF_INFO info{};
    const OpenFile opened = Open(file, info);
    if (!opened) return {};

    // Read as floats: the library's own conversion wraps round where a lossy file overshoots.
    constexpr float FullScale = 32767;
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(info.frames * info.channels));
    std::array<float, 4096> block;
    // Counts single samples, not frames, and gives 0 at the end. The block size must be a multiple
    // of the channel count, which 4096 is for one and two.
    while (const sf_count_t count = sf_read_float(opened.get(), block.data(), block.size())) {
        for (const float sample : std::span(block).first(static_cast<std::size_t>(count))) {
            // An overshoot of 1.2 becomes 32767, and -1 becomes -32767.
            samples.push_back(static_cast<std::int16_t>(Clamp(sample, -1.0f, 1.0f) * FullScale));
        }
    }
    return samples;
}

} // namespace engine
