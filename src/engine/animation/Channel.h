#pragma once

#include "engine/core/Name.h"

#include <array>
#include <vector>

namespace engine {

class ClassInfo;
class FieldInfo;

/// Euler angles, an offset, a scale, a flag or the numbers of a field.
using ChannelValue = std::array<float, 4>;

/// One thing that can be animated, named from the animated object.
struct AnimationTarget {
    enum class Kind { Rotation, Position, Scale, Active, Field };

    Name Joint; ///< a name or path below the animated object; empty for the object itself
    Kind Property = Kind::Rotation;
    const ClassInfo* Class = nullptr;
    const FieldInfo* Field = nullptr;

    /// The value that leaves a joint as it rests; for a field, what parts that are left out read as.
    ChannelValue Neutral() const {
        return Property == Kind::Scale ? ChannelValue{1, 1, 1, 1} : ChannelValue{0, 0, 0, 1};
    }
    bool IsTransform() const { return Property != Kind::Active && Property != Kind::Field; }
    bool operator==(const AnimationTarget&) const = default;
};

enum class Easing { Smooth, Linear, Step, In, Out };

/// The course of one target through a clip: keys, with a sine wave on top.
struct Channel {
    struct Key {
        float Phase = 0; ///< 0 to 1 through the clip
        ChannelValue Value{};
        ChannelValue Slope{}; ///< per unit of phase
    };

    AnimationTarget Target;
    std::vector<Key> Keys; ///< at least one, in order
    Easing Ease = Easing::Smooth;
    ChannelValue Amplitude{};
    float Cycles = 0;    ///< of the wave, in one length of the clip; 0 for no wave
    float WavePhase = 0; ///< cycles by which the wave is ahead
    float Delay = 0;     ///< phase by which the keys run late, wrapping round

    ChannelValue Sample(float phase) const;

    /// Gives the keys slopes with which the course never overshoots them.
    void SmoothSlopes(bool loop);
};

} // namespace engine
