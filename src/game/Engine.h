#pragma once

#include "engine/Scene.h"

namespace game {

// Game code speaks the engine's vocabulary without a prefix.
using namespace engine;

/// The seconds of game time that have passed since `stamp`, a reading of `Now()`.
inline float Since(float stamp) { return Now() - stamp; }

} // namespace game
