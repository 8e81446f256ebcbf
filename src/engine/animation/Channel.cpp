/*
 * Evaluates one animated target at a phase: the keys around the phase are eased and joined by a
 * curve, and a sine wave is added on top. Slopes are zero until SmoothSlopes fills them, so it has
 * to run once the keys are in place and before Sample, or a smooth curve comes to rest at every
 * key. Sampling changes nothing in the channel.
 */
#include "engine/animation/Channel.h"

#include "engine/math/Scalar.h"

#include <algorithm>

namespace engine {
namespace {

using Key = Channel::Key;

float Eased(Easing ease, float t) {
    switch (ease) {
    case Easing::Step: return 0;
    case Easing::In: return Square(t);
    case Easing::Out: return 1 - Square(1 - t);
    case Easing::Linear: return t;
    case Easing::Smooth: break;
    }
    return SmoothStep(0, 1, t);
}

/// A Hermite curve: only smooth keys have slopes, so the other easings are left as they are.
ChannelValue Between(const Key& from, const Key& to, Easing ease, float phase) {
    // Sample passes keys with from.Phase <= phase < to.Phase, so the span is above zero even where
    // other keys share a phase.
    const float span = to.Phase - from.Phase;
    const float t = (phase - from.Phase) / span;
    const float blend = Eased(ease, t);
    // The span turns a slope per unit of phase into one per segment.
    const float leaving = t * Square(1 - t) * span;
    const float arriving = Square(t) * (t - 1) * span;
    ChannelValue value;
    for (std::size_t part = 0; part < value.size(); ++part) {
        value[part] = LerpUnclamped(from.Value[part], to.Value[part], blend) + from.Slope[part] * leaving +
                      to.Slope[part] * arriving;
    }
    return value;
}

float Chord(const Key& from, const Key& to, std::size_t part) {
    return to.Phase > from.Phase ? (to.Value[part] - from.Value[part]) / (to.Phase - from.Phase) : 0;
}

/// The harmonic mean, which is flat at a turning point and keeps the curve between its keys.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

} // namespace

ChannelValue Channel::Sample(float phase) const {
    // With a Delay of 0.25, phase 0.1 reads the keys at 0.85; the wave below still uses 0.1.
    const float keyPhase = Delay == 0 ? phase : Repeat(phase - Delay, 1);
    const auto next = std::ranges::upper_bound(Keys, keyPhase, {}, &Key::Phase);
    ChannelValue value = next == Keys.begin() ? Keys.front().Value
                         : next == Keys.end() ? Keys.back().Value
                                              : Between(next[-1], *next, Ease, keyPhase);
    if (Cycles != 0) {
        const float wave = Sin(2 * Pi * (phase * Cycles + WavePhase));
        for (std::size_t part = 0; part < value.size(); ++part) value[part] += Amplitude[part] * wave;
    }
    return value;
}

void Channel::SmoothSlopes(bool loop) {
    if (Keys.size() < 2) return;
    const std::size_t last = Keys.size() - 1;
    for (std::size_t part = 0; part < Amplitude.size(); ++part) {
        const auto chord = [&](std::size_t from) { return Chord(Keys[from], Keys[from + 1], part); };
        for (std::size_t key = 1; key < last; ++key) Keys[key].Slope[part] = SlopeBetween(chord(key - 1), chord(key));
        // The ends of a loop are one moment, so both get the slope between the last chord and the
        // first.
        if (loop) Keys[0].Slope[part] = Keys[last].Slope[part] = SlopeBetween(chord(last - 1), chord(0));
    }
}

} // namespace engine
