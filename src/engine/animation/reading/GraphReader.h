/*
 * Declares the single call that turns graph data into an AnimatorGraph.
 */
#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace engine {

AnimatorGraph ReadGraph(const Data& data);

} // namespace engine
