/*
 * Declares a maker of one Job, which may change `recipes`.
 */
#pragma once

#include "bake/Recipes.h"

namespace bake {

Job ReadSongJob(const std::string& resource, const Data& data, Recipes& recipes);

} // namespace bake
