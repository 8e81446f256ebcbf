#pragma once

#include "bake/Recipes.h"

namespace bake {

Job ReadSongJob(const std::string& resource, const Data& song, Recipes& recipes);

} // namespace bake
