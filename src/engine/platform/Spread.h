#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// How one figure of a run is spread over its frames, in bounded memory: the mean and the most are exact, and the
/// percentiles are exact until `KeptSamples` values have come, and from then on those of an even sample of them.
class Spread {
public:
    static constexpr std::size_t KeptSamples = 1 << 15;

    void Add(double value);

    long long Count() const { return Values; }
    double Mean() const;
    double Most() const { return Largest; }
    double Total() const { return Sum; }

    /// The value that `rank` percent of the values do not exceed; 0 for none.
    double Percentile(int rank) const;

    /// "mean 1.0, median 1.0, 99th percentile 2.0, most 3.0" with that many decimals, or "none".
    std::string Summary(int decimals) const;

private:
    mutable std::vector<double> Samples; ///< sorted before it is read
    mutable bool IsSorted = true;
    long long Values = 0;
    double Sum = 0;
    double Largest = 0;
    std::uint64_t Dice = 0x9E3779B97F4A7C15; ///< its own, so that measuring never changes the world's chances
};

} // namespace engine
