#pragma once

#include <functional>

namespace engine {

/// How often this thread calls `new` while it runs the action. Always 0 under a sanitizer, which keeps its own `new`.
long long CountAllocations(const std::function<void()>& action);

} // namespace engine
