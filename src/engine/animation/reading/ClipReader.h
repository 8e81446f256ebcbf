#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/data/Overlay.h"

namespace engine {

/// The clip that these keys describe. Its own "poses" are added to `namedPoses`; keys of other kinds are ignored.
AnimationClip ReadClip(const Overlay& keys, Overlay namedPoses);

} // namespace engine
