#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Duration = std::chrono::duration<double>;

/// A longer stall, such as a load or a suspended process, does not count: fades and films would skip by as much.
constexpr Duration LongestFrame{0.25};

} // namespace

double FramePacer::WaitForFrame(int framesPerSecond) {
    // Counting from when the last frame was due, not from when it began, keeps oversleeping from lowering the rate.
    const Duration period{framesPerSecond > 0 ? 1.0 / framesPerSecond : 0};
    Due = std::max(Due + std::chrono::duration_cast<Timer::duration>(period), Timer::now());
    std::this_thread::sleep_until(Due);

    const auto previous = std::exchange(FrameStart, Timer::now());
    return std::min<Duration>(FrameStart - previous, LongestFrame).count();
}

} // namespace engine
