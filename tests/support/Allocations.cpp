/*
 * Replaces the global `new` and `delete` with a pair over `malloc` and `free` that counts the
 * calls of `new`.
 */
#include "tests/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// One count for each thread, so that other threads' allocations don't disturb it.
thread_local long long Allocations = 0;

} // namespace

#ifndef __SANITIZE_ADDRESS__
// Inlined into a caller, the pair would look mismatched to the compiler.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++Allocations;
    // `malloc(0)` may return null, which would pass for a lack of memory, while `new` must return
    // a pointer even for size 0.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

long long engine::CountAllocations(const std::function<void()>& action) {
    const long long before = Allocations;
    action();
    return Allocations - before;
}
