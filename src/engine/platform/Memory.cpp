#include "engine/platform/Memory.h"

#include <cstdlib>
#include <new>
#include <sys/resource.h>

namespace engine {
namespace {

thread_local long long Allocations = 0;

void* Allocate(std::size_t size) noexcept {
    ++Allocations;
    return std::malloc(size > 0 ? size : 1);
}

} // namespace

long long AllocationCount() { return Allocations; }

double PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace engine

// The standard library's array forms come here too.

void* operator new(std::size_t size) {
    if (void* block = engine::Allocate(size)) return block;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return engine::Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
