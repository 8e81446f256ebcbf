/*
 * Evaluate finds the two keys around a time and treats the stretch between them as a Bezier curve
 * in both time and value. It first solves the time curve for its parameter, then reads the value
 * curve there.
 */
#include "engine/math/FloatCurve.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

float Bezier(float a, float b, float c, float d, float t) {
    const float s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

/// The curve parameter at which a weighted segment has covered this fraction of its time.
float ParameterAt(float fraction, float outWeight, float inWeight) {
    // Even weights put the time handles at 1/3 and 2/3, which makes time equal to the parameter,
    // so no search is needed.
    if (outWeight == Keyframe::EvenWeight && inWeight == Keyframe::EvenWeight) return fraction;
    float low = 0, high = 1;
    // Bisection relies on time rising with the parameter, which holds for weights from 0 to 1.
    for (int halving = 0; halving < std::numeric_limits<float>::digits; ++halving) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < fraction ? low : high) = middle;
    }
    return (low + high) / 2;
}

float Slope(const Keyframe& from, const Keyframe& to) {
    // Keys at the same time give a flat slope instead of a division by zero.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

} // namespace

float FloatCurve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    const float start = Keys.front().Time;
    // A single key makes the length 0, for which Repeat gives 0.
    if (Loop) time = start + Repeat(time - start, Keys.back().Time - start);

    // The first key strictly later than `time`, so `span` below is above zero even when keys share
    // a time.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;

    const Keyframe &from = *std::prev(next), &to = *next;
    const float span = to.Time - from.Time;
    // A handle's height is slope times its reach in time: tangent 3, weight 1/3 and span 2 lift it
    // by 2.
    return Bezier(from.Value, from.Value + from.OutTangent * from.OutWeight * span,
                  to.Value - to.InTangent * to.InWeight * span, to.Value,
                  ParameterAt((time - from.Time) / span, from.OutWeight, to.InWeight));
}

void FloatCurve::SmoothTangents(int index, float bias) {
    Keyframe& key = Keys[index];
    const bool hasPrevious = Keys.HasIndex(index - 1), hasNext = Keys.HasIndex(index + 1);
    const float incoming = hasPrevious ? Slope(Keys[index - 1], key) : 0;
    const float outgoing = hasNext ? Slope(key, Keys[index + 1]) : 0;
    key.InTangent = key.OutTangent =
        hasPrevious && hasNext ? Lerp(incoming, outgoing, (1 + bias) / 2) : incoming + outgoing;
}

} // namespace engine
