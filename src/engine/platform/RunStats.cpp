#include "engine/platform/RunStats.h"

#include "engine/core/Format.h"
#include "engine/platform/Memory.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace engine {

void RunStats::BeginFrame() {
    StartScene = Scenes().ActiveScene();
    Current = {.OpensScene = Frames == 0 || LastChangedScene, .Scene = StartScene};
    StartCreations = World::Current().Graph().CreationCount();
    StartAllocations = AllocationCount();
    StartTime = std::chrono::steady_clock::now();
}

void RunStats::EndFrame() {
    const std::chrono::duration<double, std::milli> length = std::chrono::steady_clock::now() - StartTime;
    Current.Milliseconds = length.count();
    Current.Allocations = static_cast<double>(AllocationCount() - StartAllocations);
    Current.Spawns = World::Current().Graph().CreationCount() != StartCreations;
    Current.ChangesScene = Scenes().ActiveScene() != StartScene;
    Count(Current);
}

void RunStats::FinishDrawing() {
    glFinish();
    const DrawStats& cost = Service<DrawStats>();
    Current.DrawCalls = cost.DrawCalls;
    Current.Triangles = static_cast<double>(cost.Triangles);
    Current.IsDrawn = true;
    Current.OpensScene |= std::exchange(DrawnScene, StartScene) != StartScene;
}

void RunStats::Count(const Frame& frame) {
    ++Frames;
    LastChangedScene = frame.ChangesScene;
    Allocations.Add(frame.Allocations);
    if (frame.IsPlay()) FrameTime.Add(frame.Milliseconds);
    if (frame.IsPlay() && !frame.Spawns) CalmAllocations.Add(frame.Allocations);
    if (frame.ChangesScene) SceneLoad.Add(frame.Milliseconds);
    if (frame.OpensScene) FirstFrame.Add(frame.Milliseconds);
    if (!frame.IsDrawn) return;

    ++DrawnFrames;
    DrawCalls.Add(frame.DrawCalls);
    Triangles.Add(frame.Triangles);
    if (!frame.IsPlay()) return;
    DrawnFrameTime.Add(frame.Milliseconds);
    auto scene = std::ranges::find(PicturesByScene, frame.Scene, &ScenePictures::Scene);
    if (scene == PicturesByScene.end()) scene = PicturesByScene.insert(PicturesByScene.end(), {.Scene = frame.Scene});
    scene->Milliseconds.Add(frame.Milliseconds);
    scene->DrawCalls.Add(frame.DrawCalls);
    scene->Triangles.Add(frame.Triangles);
}

std::string RunStats::Report() const {
    std::string report =
        Format("frames: {} ({} drawn)\nsteps: {}\n", Frames, DrawnFrames, World::Current().Time.StepCount());
    const auto addLine = [&](std::string_view title, const Spread& figure, int decimals) {
        report += Format("{}: {}\n", title, figure.Summary(decimals));
    };
    addLine("frame time (ms)", FrameTime, 3);
    addLine("drawn frame time (ms)", DrawnFrameTime, 1);
    addLine("scene load (ms)", SceneLoad, 0);
    addLine("first frame of a scene (ms)", FirstFrame, 0);
    addLine("draw calls per drawn frame", DrawCalls, 0);
    addLine("triangles per drawn frame", Triangles, 0);
    addLine("heap allocations per frame", Allocations, 1);
    addLine("heap allocations when nothing spawns", CalmAllocations, 1);
    return report + SceneLines() + Format("peak memory (MiB): {:.1f}", PeakMemory());
}

std::string RunStats::SceneLines() const {
    std::string lines;
    for (const ScenePictures& pictures : PicturesByScene) {
        const std::string& scene = pictures.Scene.Text();
        lines += Format("drawn in {}, frame time (ms): {}\n", scene, pictures.Milliseconds.Summary(1));
        lines += Format("drawn in {}, draw calls: {}\n", scene, pictures.DrawCalls.Summary(0));
        lines += Format("drawn in {}, triangles: {}\n", scene, pictures.Triangles.Summary(0));
    }
    return lines;
}

} // namespace engine
