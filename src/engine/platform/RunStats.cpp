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
    Service<PassTimes>().BeginFrame();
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
    {
        const PassTimes::Scope timing("waiting for the picture");
        glFinish();
    }
    const DrawStats& cost = Service<DrawStats>();
    Current.DrawCalls = cost.DrawCalls;
    Current.Triangles = static_cast<double>(cost.Triangles);
    if (cost.CoveredPixels > 0) {
        Current.FragmentsPerPixel = static_cast<double>(cost.Fragments) / static_cast<double>(cost.CoveredPixels);
    }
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
    if (frame.FragmentsPerPixel > 0) scene->FragmentsPerPixel.Add(frame.FragmentsPerPixel);
    for (const PassTimes::Figure& figure : Service<PassTimes>().Frame()) {
        const auto sum = std::ranges::find(scene->PassSums, figure.Pass, &PassTimes::Figure::Pass);
        if (sum != scene->PassSums.end()) sum->Milliseconds += figure.Milliseconds;
        else scene->PassSums.push_back(figure);
    }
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
        lines += PassLine(pictures);
        if (pictures.FragmentsPerPixel.Count() > 0) {
            lines += Format("drawn in {}, opaque fragments per covered pixel: {}\n", scene,
                            pictures.FragmentsPerPixel.Summary(2));
        }
    }
    return lines;
}

std::string RunStats::PassLine(const ScenePictures& pictures) {
    if (pictures.PassSums.empty()) return {};
    const auto count = static_cast<double>(pictures.Milliseconds.Count());
    std::string line = Format("drawn in {}, passes (ms):", pictures.Scene.Text());
    double timed = 0;
    for (const PassTimes::Figure& sum : pictures.PassSums) {
        line += Format(" {} {:.2f},", sum.Pass.Text(), sum.Milliseconds / count);
        timed += sum.Milliseconds;
    }
    return line + Format(" the rest {:.2f}\n", (pictures.Milliseconds.Total() - timed) / count);
}

} // namespace engine
