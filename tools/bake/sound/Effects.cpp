/*
 * Filters whole signals in memory and makes echoes and a hall from them. Echoes and Reverberation
 * return only the added sound, which the caller mixes with the dry signal. The hall strips deep
 * bass through Filter, smears attacks in Diffuse, then circulates the result in delay lines until
 * it fades.
 */
#include "bake/sound/Effects.h"

namespace bake {
namespace {

/// Keeps a dying signal out of the denormal range, where arithmetic is very slow.
constexpr float Whisper = 1e-15f;

// A ring whose oldest sample sits in the slot that the next Push overwrites, so Oldest must be
// read before Push. A length of 149 delays by 149 samples; 0 is not allowed.
class DelayLine {
public:
    DelayLine(std::size_t length) : Samples(length) {}

    float Oldest() const { return Samples[Position]; }
    float Seconds() const { return static_cast<float>(Samples.size()) / SampleRate; }
    void Push(float sample) {
        Samples[Position] = sample;
        if (++Position == Samples.size()) Position = 0;
    }

private:
    Signal Samples;
    std::size_t Position = 0;
};

/// A one-pole low-pass filter: `share` is how far it follows its input each sample.
float Darken(float& state, float input, float share) { return state += (input - state) * share + Whisper; }

/// Smears sharp attacks through a row of all-pass filters, so that the hall does not flutter.
void Diffuse(Signal& signal) {
    constexpr float Feedback = 0.65f;
    for (DelayLine line : {149u, 211u, 373u, 541u}) {
        for (float& sample : signal) {
            const float fed = sample + line.Oldest() * Feedback + Whisper;
            sample = line.Oldest() - fed * Feedback;
            line.Push(fed);
        }
    }
}

} // namespace

void Filter::Tune(float hertz, float resonance) {
    // Tan grows without bound towards half the sample rate, so the clamp stops at 0.45, about 19.8
    // kHz. The state is left alone, so a running filter can be retuned.
    Gain = Tan(Pi * Clamp(hertz / SampleRate, 0.0001f, 0.45f));
    Damping = 1 / resonance;
    Scale = 1 / (1 + Gain * (Gain + Damping));
}

Filter::Outputs Filter::Process(float input) {
    const float high = (input + Whisper - (Damping + Gain) * First - Second) * Scale;
    const float band = Gain * high + First;
    const float low = Gain * band + Second;
    First = band + Gain * high;
    Second = low + Gain * band;
    return {low, band * Damping, high};
}

void RemoveRumble(Signal& signal, float hertz) {
    Filter filter;
    filter.Tune(hertz, 0.7f);
    for (float& sample : signal) sample = filter.Process(sample).High;
}

Stereo Echoes(const Signal& dry, float seconds, float feedback) {
    constexpr float QuietestRepeat = 0.01f;
    constexpr float Brightness = 0.5f;
    Stereo echoes;
    Signal repeat = dry;
    std::size_t count = 1;
    // Feedback 0.5 gives gains from 0.5 down to 0.0156, six repeats. 0 gives none, and 1 or more
    // would never end.
    for (float gain = feedback; gain > QuietestRepeat; gain *= feedback, ++count) {
        float state = 0;
        for (float& sample : repeat) sample = Darken(state, sample, Brightness);
        Mix(echoes[count % 2], repeat, gain, count * SamplesIn(seconds));
    }
    return echoes;
}

// Eight delay lines that feed one another through a reflection, which spreads energy without adding any.
Stereo Reverberation(Signal dry, float seconds) {
    constexpr std::size_t LineCount = 8;
    constexpr float Brightness = 0.55f;
    constexpr float DeepestHertz = 180;
    constexpr float OutputGain = 0.3f;
    std::array<DelayLine, LineCount> lines{1123u, 1381u, 1663u, 1949u, 2243u, 2579u, 2903u, 3301u};
    std::array<float, LineCount> kept, darkened{}, taps;
    // A sound passes a line seconds / Seconds() times in that span, so its losses multiply to
    // 0.001, which is -60 dB. For 1123 samples and 1.1 seconds the factor is about 0.85.
    for (std::size_t line = 0; line < LineCount; ++line) kept[line] = std::pow(0.001f, lines[line].Seconds() / seconds);

    dry.resize(dry.size() + SamplesIn(seconds));
    RemoveRumble(dry, DeepestHertz);
    Diffuse(dry);
    Stereo wet{Signal(dry.size()), Signal(dry.size())};
    for (std::size_t index = 0; index < dry.size(); ++index) {
        float sum = 0;
        // All taps are read before any Push, as the input of each line needs the sum of all eight.
        for (std::size_t line = 0; line < LineCount; ++line) {
            sum += taps[line] = Darken(darkened[line], lines[line].Oldest(), Brightness) * kept[line];
        }
        for (std::size_t line = 0; line < LineCount; ++line) {
            lines[line].Push(dry[index] + taps[(line + 1) % LineCount] - sum * 2 / LineCount);
            wet[line % 2][index] += taps[line] * (line % 4 < 2 ? OutputGain : -OutputGain);
        }
    }
    return wet;
}

} // namespace bake
