#pragma once

#include "engine/core/Name.h"
#include "engine/platform/Spread.h"
#include "engine/render/PassTimes.h"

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
    /// What the GL layer has made so far, to tell what a slow frame made.
    struct GlWork {
        int Compiled = 0; ///< shader variants
        long long Textures = 0, Targets = 0, Buffers = 0;

        static GlWork SoFar();
    };

    struct Frame {
        double Milliseconds = 0, Allocations = 0, DrawCalls = 0, Triangles = 0;
        double FragmentsPerPixel = 0; ///< of opaque surfaces, in the pixels that they cover; 0 when not counted
        bool IsDrawn = false;
        bool ChangesScene = false;
        bool OpensScene = false; ///< as its first frame, or its first picture, which prepares shaders and meshes
        Name Scene;              ///< the one active as it began
        int Number = 0;
        long long Steps = 0;
        std::uint64_t Spawned = 0; ///< scene objects
        GlWork Made;

        bool IsPlay() const { return !ChangesScene && !OpensScene; }
    };

    /// What the pictures of one scene cost.
    struct ScenePictures {
        Name Scene;
        Spread Milliseconds, DrawCalls, Triangles, FragmentsPerPixel;
        std::vector<PassTimes::Figure> PassSums; ///< in the order in which the passes first ran
    };

    /// A drawn frame among the slowest of the run, with what it did besides drawing.
    struct SlowFrame {
        double Milliseconds = 0;
        int Number = 0;
        Name Scene;
        std::string What;
    };
    static constexpr std::size_t SlowFramesKept = 8;
    static constexpr std::size_t MadeInPlayKept = 32;

    /// Adds a finished frame to the figures that it counts in.
    void Count(const Frame& frame);
    void KeepIfSlow(const Frame& frame);
    std::string Describe(const Frame& frame) const;

    /// Lines of what the pictures of each scene cost.
    std::string SceneLines() const;

    /// What each pass of a scene's pictures of play cost, on average: the passes in the order in which they first
    /// ran, then the rest of the frame.
    static std::string PassLine(const ScenePictures& pictures);

    // The frames are not kept, only the spread of each figure, so that a long run takes no more memory than a short.
    long long Frames = 0, DrawnFrames = 0;
    bool LastChangedScene = false;
    Spread FrameTime, DrawnFrameTime, SceneLoad, FirstFrame, DrawCalls, Triangles, Allocations, CalmAllocations;
    std::vector<ScenePictures> PicturesByScene; ///< in the order in which they were first drawn
    std::vector<SlowFrame> SlowFrames;          ///< the slowest first
    /// The first frames after a scene's loading frame that compiled a shader or made a target, which the loading frame
    /// should have done.
    std::vector<SlowFrame> MadeInPlay;

    Frame Current;
    Name DrawnScene;

    // As the current frame began.
    std::chrono::steady_clock::time_point StartTime;
    long long StartAllocations = 0;
    std::uint64_t StartCreations = 0;
    long long StartSteps = 0;
    GlWork StartWork;
    Name StartScene;
};

} // namespace engine
