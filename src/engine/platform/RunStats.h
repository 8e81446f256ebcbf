#pragma once

#include "engine/core/Name.h"

#include <chrono>
#include <cstdint>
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
    struct Frame {
        double Milliseconds = 0, Allocations = 0, DrawCalls = 0, Triangles = 0;
        bool IsDrawn = false;
        bool Spawns = false;
        bool ChangesScene = false;
        bool OpensScene = false; ///< as its first frame, or its first picture, which prepares shaders and meshes

        bool IsPlay() const { return !ChangesScene && !OpensScene; }
    };

    std::string Summary(double Frame::*figure, int decimals, bool (*counts)(const Frame&)) const;

    std::vector<Frame> Frames;
    Frame Current;
    Name DrawnScene;

    // As the current frame began.
    std::chrono::steady_clock::time_point StartTime;
    long long StartAllocations = 0;
    std::uint64_t StartCreations = 0;
    Name StartScene;
};

} // namespace engine
