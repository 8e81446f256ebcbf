#pragma once

#include "engine/core/Error.h"

namespace engine {

/// Counts one level of a recursion for as long as it lives, and throws before the stack would overflow.
class Nesting {
public:
    Nesting(int& depth, int limit, const char* complaint) : Depth(depth) {
        if (Depth >= limit) throw Error(complaint);
        ++Depth;
    }
    ~Nesting() { --Depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& Depth;
};

} // namespace engine
