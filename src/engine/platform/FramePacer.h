#pragma once

#include <chrono>

namespace engine {

/// Keeps frames from coming faster than a cap, by sleeping, and measures their real length.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds that it should last. A cap of 0 or less is none.
    double WaitForFrame(int framesPerSecond);

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point FrameStart = Timer::now();
    Timer::time_point Due = FrameStart;
};

} // namespace engine
