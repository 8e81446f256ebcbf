/*
 * Edits and measures signals held whole in memory, and writes them through libsndfile. Lengths and
 * positions count samples, and lengthening a signal pads it with silence.
 */
#include "bake/sound/Signal.h"

#include <sndfile.h>

namespace bake {

void Mix(Signal& into, const Signal& source, float gain, std::size_t start) {
    // The maximum keeps a longer `into` whole. With a start above 0, `source` must not be `into`
    // itself, since this would lengthen both.
    into.resize(std::max(into.size(), start + source.size()));
    for (std::size_t index = 0; index < source.size(); ++index) into[start + index] += source[index] * gain;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = Max(peak, Abs(sample));
    return peak;
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void Normalize(Signal& signal, float peak) {
    if (const float present = Peak(signal); present > 0) Amplify(signal, peak / present);
}

void FoldIntoLoop(Signal& signal, std::size_t length) {
    // With a length of 100, sample 230 is added to sample 30. The length must not be 0 here.
    for (std::size_t index = length; index < signal.size(); ++index) signal[index % length] += signal[index];
    signal.resize(length);
}

std::size_t AudibleLength(const Signal& signal) {
    constexpr float QuietestShare = 0.003f; // 50 dB under the peak
    // In silence the floor is 0 and every sample meets it, so the length becomes 0.
    const float floor = Peak(signal) * QuietestShare;
    std::size_t length = signal.size();
    while (length > 0 && Abs(signal[length - 1]) <= floor) --length;
    return length;
}

void EndAt(Signal& signal, std::size_t length) {
    signal.resize(length);
    const std::size_t fade = std::min(length, SamplesIn(0.003));
    for (std::size_t back = 0; back < fade; ++back) {
        // The last sample becomes 0, and the 132nd from the end keeps 131/132 of its level.
        signal[length - 1 - back] *= static_cast<float>(back) / static_cast<float>(fade);
    }
}

void WriteSound(const Path& file, std::span<const Signal> channels) {
    SF_INFO format{.samplerate = SampleRate,
                   .channels = static_cast<int>(channels.size()),
                   .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> out(sf_open(file.c_str(), SFM_WRITE, &format), &sf_close);
    if (!out) throw Error("cannot write " + file.string());
    double quality = 0.6;
    // The quality has to be set before the first samples are written.
    sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // In small blocks: the encoder keeps each one on the stack.
    constexpr std::size_t BlockLength = 4096;
    const std::size_t length = channels[0].size();
    for (std::size_t start = 0; start < length; start += BlockLength) {
        Signal block;
        for (std::size_t index = start; index < std::min(start + BlockLength, length); ++index) {
            // sf_write_float wants the channels interleaved and counts single floats, so a full
            // stereo block holds 8192.
            for (const Signal& channel : channels) block.push_back(channel[index]);
        }
        if (sf_write_float(out.get(), block.data(), std::ssize(block)) != std::ssize(block))
            throw Error(sf_strerror(out.get()));
    }
}

} // namespace bake
