#pragma once

#include "bake/Job.h"

namespace bake {

inline constexpr int SampleRate = 44100;

/// The samples of one channel.
using Signal = std::vector<float>;

inline std::size_t SamplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SampleRate)); }

/// Adds `source` from sample `start` on, lengthening `into` as needed.
void Mix(Signal& into, const Signal& source, float gain = 1, std::size_t start = 0);

float Peak(const Signal& signal);
void Amplify(Signal& signal, float gain);

/// Scales the signal to that peak, unless it is silent.
void Normalize(Signal& signal, float peak);

/// Makes a loop of that length: whatever rings past the end is added to the start.
void FoldIntoLoop(Signal& signal, std::size_t length);

/// The number of samples up to the point from which the signal cannot be heard.
std::size_t AudibleLength(const Signal& signal);

/// Sets the length, and fades the last moment to zero.
void EndAt(Signal& signal, std::size_t length);

/// Writes channels of equal length as Ogg Vorbis.
void WriteSound(const Path& file, std::span<const Signal> channels);

} // namespace bake
