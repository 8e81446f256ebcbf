#pragma once

#include <cstdint>

namespace bake {

/// Random numbers that are the same in every bake.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : State(seed * 2654435761u + 1) {}

    /// -1 to 1.
    float Next() {
        State = State * 6364136223846793005u + 1442695040888963407u;
        return static_cast<float>(State >> 40) / (1 << 23) - 1;
    }

    /// 0 to 1.
    float NextShare() { return (Next() + 1) / 2; }

private:
    std::uint64_t State;
};

} // namespace bake
