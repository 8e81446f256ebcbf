#pragma once

#include "engine/platform/Memory.h"

#include <functional>

namespace engine {

/// How often this thread calls `new` while it runs the action.
inline long long CountAllocations(const std::function<void()>& action) {
    const long long before = AllocationCount();
    action();
    return AllocationCount() - before;
}

} // namespace engine
