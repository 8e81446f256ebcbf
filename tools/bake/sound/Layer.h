#pragma once

#include "bake/sound/Notes.h"

#include <optional>

namespace bake {

/// Values spread evenly over a note. Without any, the thing that it controls is off.
struct Sweep {
    std::vector<float> Values;

    explicit operator bool() const { return !Values.empty(); }

    /// `progress` runs from 0 to 1.
    float Linear(float progress) const;

    /// Moves by even ratios, as the ear wants of pitches.
    float Geometric(float progress) const;
};

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Noise, Rumble, Pluck };

/// A slow wobble.
struct Wobble {
    float Hertz = 0;
    float Depth = 0;
};

/// One oscillator with its envelope and filters. docs/sound.md explains the fields; times are seconds.
struct Layer {
    Wave Shape = Wave::Sine;
    Sweep Pitch{{440}};
    float Transpose = 0;
    float Length = 0.3f;
    float Start = 0;
    float Attack = 0.004f;
    std::optional<float> Decay, Sustain;
    float Release = 0;
    Sweep Gain{{1}};
    Sweep Lowpass, Highpass, Bandpass;
    float Resonance = 0.7f;
    float FmRatio = 0, FmDepth = 0, FmDecay = Infinity;
    Wobble Vibrato, Tremolo;
    float Detune = 0;
    float Drive = 0;

    std::vector<Note> Notes; ///< timed from `Start`
    bool HasOwnLength = false;
    bool IsSingleNote = true;
};

/// The keys that a layer takes.
std::span<const std::string_view> LayerKeys();

/// The layers of a sound or an instrument.
std::vector<Layer> ReadLayers(const Overlay& sound);

/// A sound's keys, over those of the sound of `library` that it is "like", over the defaults.
Overlay WithLikeness(const Data& sound, const Overlay& library, const Overlay& defaults = {}, int depth = 0);

} // namespace bake
