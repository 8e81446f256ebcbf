#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

/// Measures what the frames of a run cost.
class RunStats {
public:
    void BeginFrame();
    void EndFrame();

    /// Waits for the picture, which would otherwise be finished outside the frame's time, and notes its cost.
    void FinishDrawing();

    /// A few lines for people to read.
    std::string Report() const;

private:
    std::chrono::steady_clock::time_point FrameStart;
    long long AllocationsAtStart = 0;

    std::vector<double> Milliseconds, Allocations; ///< of each frame
    std::vector<double> DrawCalls, Triangles;      ///< of each drawn frame
};

} // namespace engine
