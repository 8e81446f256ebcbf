#pragma once

#include "engine/Scene.h"

/// Game code speaks the engine's vocabulary without a prefix.
namespace game {
using namespace engine;
} // namespace game
