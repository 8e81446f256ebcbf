#pragma once

#include "game/Engine.h"

namespace game {

/// The resources `prefix` + name, in order: a table that all characters share unless their data replaces it.
template <class T> List<Asset<T>> LoadEach(std::string_view prefix, std::initializer_list<std::string_view> names) {
    List<Asset<T>> assets;
    for (const std::string_view name : names) assets.push_back(Load<T>(std::string(prefix).append(name)));
    return assets;
}

/// One resource for each type of rail.
template <class T> List<Asset<T>> LoadByRailType(std::string_view prefix) {
    return LoadEach<T>(prefix, {"Metal", "Wind", "Nature"});
}

} // namespace game
