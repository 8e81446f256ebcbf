#pragma once

#include "bake/sound/Layer.h"
#include "bake/sound/Signal.h"

namespace bake {

/// One note of a layer, from its attack to the end of its release. The seed picks its noise.
Signal PlayNote(const Layer& layer, const Note& note, std::uint32_t seed);

/// A layer held at full level, as a seamless loop of that many seconds.
Signal PlayDrone(Layer layer, float seconds, std::uint32_t seed);

} // namespace bake
