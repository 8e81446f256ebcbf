#pragma once

#include "game/Engine.h"

namespace game {

/// The entry that an option picks. A stored option can hold any number, so one out of range picks the nearest end.
template <class T> const T& ByOption(const List<T>& entries, int option) {
    return entries[Clamp(option, 0, entries.Count() - 1)];
}

} // namespace game
