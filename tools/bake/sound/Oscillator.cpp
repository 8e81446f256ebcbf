#include "bake/sound/Oscillator.h"

#include <numeric>

namespace bake {
namespace {

float Wrapped(float phase) { return phase - std::floor(phase); }

/// A saw whose jump is rounded over two samples, which keeps high notes from aliasing.
float Saw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    if (phase < step) return ramp + Square(1 - phase / step);
    if (phase > 1 - step) return ramp - Square(1 - (1 - phase) / step);
    return ramp;
}

float Pulse(float phase, float step, float width) { return Saw(phase, step) - Saw(Wrapped(phase + width), step); }

} // namespace

Oscillator::Oscillator(Wave shape, float startHertz, float phase, std::uint32_t seed)
    : Shape(shape), Phase(phase), Random(seed) {
    if (shape == Wave::Pluck) PluckString(startHertz);
}

float Oscillator::Next(float step, float shift) {
    const float phase = Wrapped(static_cast<float>(Phase) + shift);
    Phase += step;
    Phase -= std::floor(Phase);
    switch (Shape) {
    case Wave::Sine: return Sin(2 * Pi * phase);
    case Wave::Triangle: return 4 * Abs(Wrapped(phase + 0.75f) - 0.5f) - 1;
    case Wave::Square: return Pulse(phase, step, 0.5f);
    case Wave::Pulse: return Pulse(phase, step, 0.25f);
    case Wave::Saw: return Saw(phase, step);
    case Wave::Noise: return Random.Next();
    case Wave::Rumble: return Previous = Previous * 0.98f + Random.Next() * 0.15f;
    case Wave::Pluck: break;
    }
    return NextOfString();
}

// A ring of samples one period long, which loses its highs each time round. It starts as a string drawn aside
// near one end, with a little noise for the pick.
void Oscillator::PluckString(float hertz) {
    constexpr float PickPlace = 0.18f;
    constexpr float PickNoise = 0.25f;
    const float period = Clamp(SampleRate / hertz, 4.0f, 4000.0f) - 0.5f; // averaging delays by half a sample
    String.resize(static_cast<std::size_t>(period - 0.1f));
    const float length = static_cast<float>(String.size());
    StringTuning = (1 - (period - length)) / (1 + (period - length));
    for (float place = 0; float& sample : String)
        sample = (place++ / length < PickPlace ? 1.0f : 0) + Random.Next() * PickNoise;
    const float mean = std::accumulate(String.begin(), String.end(), 0.0f) / length;
    for (float& sample : String) sample -= mean;
}

float Oscillator::NextOfString() {
    const float sample = String[StringPosition];
    const float softened = (sample + Previous) / 2;
    const float tuned = StringTuning * softened + TunerState;
    TunerState = softened - StringTuning * tuned;
    Previous = sample;
    String[StringPosition] = tuned;
    StringPosition = (StringPosition + 1) % String.size();
    return sample;
}

} // namespace bake
