#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// The pictures that particles, trails and lines are drawn with. A ribbon shows the picture's cross-section.
ENGINE_ENUM(EffectSprite, Dot, Disc, Ring, Star, Streak, Puff, Square)

/// `Additive` is light, which only brightens; `Blended` is matter, which covers what lies behind it.
ENGINE_ENUM(EffectBlend, Additive, Blended)

} // namespace engine
