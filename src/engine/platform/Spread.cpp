/*
 * Keeps running totals of a series of values, plus a sample of at most KeptSamples of them, which
 * is sorted only when a percentile is asked for.
 */
#include "engine/platform/Spread.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace engine {

void Spread::Add(double value) {
    Largest = Values == 0 ? value : std::max(Largest, value);
    Sum += value;
    ++Values;
    if (Samples.size() < KeptSamples) {
        Samples.push_back(value);
        IsSorted = false;
        return;
    }
    // Each of the values so far stays in the sample with the same chance.
    Dice = Dice * 6364136223846793005u + 1442695040888963407u;
    // Maps 53 random bits onto 0 to Values - 1. Values already counts this value, so it gets in
    // with chance KeptSamples / Values.
    const auto slot = static_cast<std::uint64_t>((static_cast<unsigned __int128>(Dice >> 11) * Values) >> 53);
    if (slot < KeptSamples) {
        Samples[slot] = value;
        IsSorted = false;
    }
}

double Spread::Mean() const { return Values == 0 ? 0 : Sum / static_cast<double>(Values); }

double Spread::Percentile(int rank) const {
    if (Samples.empty()) return 0;
    if (!std::exchange(IsSorted, true)) std::ranges::sort(Samples);
    // Nearest rank, rounded up and counted from 1: of 10 samples, rank 99 gives 1089 / 100 = 10,
    // the last. Rank 0 gives 0, raised to 1.
    const std::size_t index = (Samples.size() * static_cast<std::size_t>(rank) + 99) / 100;
    return Samples[std::clamp<std::size_t>(index, 1, Samples.size()) - 1];
}

std::string Spread::Summary(int decimals) const {
    if (Values == 0) return "none";
    return Format("mean {0:.{4}f}, median {1:.{4}f}, 99th percentile {2:.{4}f}, most {3:.{4}f}", Mean(), Percentile(50),
                  Percentile(99), Most(), decimals);
}

} // namespace engine
