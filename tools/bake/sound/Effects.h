#pragma once

#include "bake/sound/Signal.h"

#include <array>

namespace bake {

using Stereo = std::array<Signal, 2>;

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Outputs {
        float Low, Band, High;
    };

    void Tune(float hertz, float resonance);
    Outputs Process(float input);

private:
    float Gain = 0, Damping = 1, Scale = 1;
    float First = 0, Second = 0;
};

/// Takes out what is too deep to hear, and any steady offset.
void RemoveRumble(Signal& signal, float hertz = 25);

/// The repeats alone, each darker than the last, on the left and the right in turn.
Stereo Echoes(const Signal& dry, float seconds, float feedback);

/// The sound of a hall alone, which dies away by 60 dB in `seconds`.
Stereo Reverberation(Signal dry, float seconds);

} // namespace bake
