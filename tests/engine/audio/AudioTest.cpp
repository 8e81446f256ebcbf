/*
 * Makes a sine tone in memory, writes it as a 16-bit WAV resource, loads it back as a clip and
 * spawns sources to play it.
 */
#include "tests/engine/audio/AudioTest.h"

#include <sndfile.h>

namespace engine {

Asset<AudioClip> AudioTest::MakeTone(const std::string& name, float seconds, int channels) {
    constexpr int Rate = 44100;
    constexpr int Period = 100; // samples
    std::vector<float> samples(static_cast<std::size_t>(RoundToInt(seconds * Rate) * channels));
    // Dividing the index by the channel count gives all channels of one moment the same sample: in
    // stereo, indices 6 and 7 both belong to moment 3.
    for (int index = 0; float& sample : samples)
        sample = ToneHeight * Sin(2 * Pi * static_cast<float>(index++ / channels % Period) / Period);

    SF_INFO format{.samplerate = Rate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(ExtraData.Write("resources/" + name + ".wav", "").c_str(), SFM_WRITE, &format);
    // The count is in single values, not in moments, so it covers all channels.
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
    return Load<AudioClip>(name);
}

Ref<AudioSource> AudioTest::AddSource(Asset<AudioClip> clip) {
    const auto source =
        Spawn(R"({"name": "Speaker", "components": [{"type": "AudioSource"}]})")->GetComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
}

} // namespace engine
