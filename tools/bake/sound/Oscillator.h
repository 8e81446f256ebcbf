#pragma once

#include "bake/Noise.h"
#include "bake/sound/Layer.h"
#include "bake/sound/Signal.h"

namespace bake {

/// The raw wave of a layer, -1 to 1.
class Oscillator {
public:
    /// `phase` is in cycles. A plucked string keeps the pitch `startHertz`.
    Oscillator(Wave shape, float startHertz, float phase, std::uint32_t seed);

    /// `step` is cycles per sample; `shift` moves this one sample along the wave, in cycles.
    float Next(float step, float shift);

private:
    void PluckString(float hertz);
    float NextOfString();

    Wave Shape;
    double Phase;
    Noise Random;
    float Previous = 0;
    Signal String;
    std::size_t StringPosition = 0;
    float StringTuning = 0; ///< of the all-pass filter that supplies the fraction of a sample
    float TunerState = 0;
};

} // namespace bake
