#include "engine/platform/Memory.h"

#include <cstdlib>
#include <malloc.h>
#include <new>
#include <sys/resource.h>

namespace engine {
namespace {

constexpr double Mebibyte = 1024 * 1024;

thread_local long long Allocations = 0;

} // namespace

long long AllocationCount() { return Allocations; }

double PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / Mebibyte;
}

} // namespace engine

#ifdef VARKO_SANITIZE

// The sanitizer keeps its own `new` and `delete`, by which it finds a block that is freed as the wrong kind or size.

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

double engine::HeapInUse() { return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / Mebibyte; }

#else

double engine::HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Mebibyte;
}

// The standard library's array forms come here too.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++engine::Allocations;
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }

#endif
