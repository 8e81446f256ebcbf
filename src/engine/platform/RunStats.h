#pragma once

#include "engine/core/Name.h"
#include "engine/render/PassTimes.h"

#include <chrono>
#include <cstdint>
#include <functional>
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
        double FragmentsPerPixel = 0; ///< of opaque surfaces, in the pixels that they cover; 0 when not counted
        bool IsDrawn = false;
        bool Spawns = false;
        bool ChangesScene = false;
        bool OpensScene = false; ///< as its first frame, or its first picture, which prepares shaders and meshes
        Name Scene;              ///< the one active as it began

        bool IsPlay() const { return !ChangesScene && !OpensScene; }
    };

    std::string Summary(double Frame::*figure, int decimals, const std::function<bool(const Frame&)>& counts) const;

    /// A line of what the pictures of each scene cost, in the order in which they were first drawn.
    std::string SceneLines() const;

    /// What each pass of a scene's pictures of play cost, on average: the passes in the order in which they first
    /// ran, then the rest of the frame.
    std::string PassLine(Name scene) const;

    struct ScenePasses {
        Name Scene;
        int Pictures = 0;
        double Milliseconds = 0; ///< of the whole frames
        std::vector<PassTimes::Figure> Sums;
    };
    std::vector<ScenePasses> Passes;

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
