#pragma once

#include "engine/core/List.h"
#include "engine/math/Color.h"

namespace engine {

/// Colours blended over 0 to 1. Without keys it is white.
struct Gradient {
    struct Key {
        float Time = 0;
        Color Value;
    };

    List<Key> Keys; ///< in order of time

    Color Evaluate(float time) const;
};

} // namespace engine
