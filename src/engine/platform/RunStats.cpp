#include "engine/platform/RunStats.h"

#include "engine/core/Format.h"
#include "engine/platform/Memory.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <numeric>

namespace engine {

void RunStats::BeginFrame() {
    StartScene = Scenes().ActiveScene();
    Current = {.OpensScene = Frames.empty() || Frames.back().ChangesScene, .Scene = StartScene};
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
    Frames.push_back(Current);
    if (!Current.IsDrawn || !Current.IsPlay()) return;

    auto found = std::ranges::find(Passes, Current.Scene, &ScenePasses::Scene);
    if (found == Passes.end()) found = Passes.insert(Passes.end(), {.Scene = Current.Scene});
    ++found->Pictures;
    found->Milliseconds += Current.Milliseconds;
    for (const PassTimes::Figure& figure : Service<PassTimes>().Frame()) {
        const auto sum = std::ranges::find(found->Sums, figure.Pass, &PassTimes::Figure::Pass);
        if (sum != found->Sums.end()) sum->Milliseconds += figure.Milliseconds;
        else found->Sums.push_back(figure);
    }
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

std::string RunStats::Summary(double Frame::*figure, int decimals,
                              const std::function<bool(const Frame&)>& counts) const {
    std::vector<double> samples;
    for (const Frame& frame : Frames) {
        if (counts(frame)) samples.push_back(frame.*figure);
    }
    if (samples.empty()) return "none";
    std::ranges::sort(samples);
    const auto percentile = [&](std::size_t rank) { return samples[(samples.size() * rank + 99) / 100 - 1]; };
    const double mean = std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
    return Format("mean {0:.{4}f}, median {1:.{4}f}, 99th percentile {2:.{4}f}, most {3:.{4}f}", mean, percentile(50),
                  percentile(99), samples.back(), decimals);
}

std::string RunStats::Report() const {
    const auto any = [](const Frame&) { return true; };
    const auto play = [](const Frame& frame) { return frame.IsPlay(); };
    const auto calm = [](const Frame& frame) { return frame.IsPlay() && !frame.Spawns; };
    const auto drawn = [](const Frame& frame) { return frame.IsDrawn; };
    const auto drawnPlay = [](const Frame& frame) { return frame.IsDrawn && frame.IsPlay(); };
    const auto load = [](const Frame& frame) { return frame.ChangesScene; };
    const auto opening = [](const Frame& frame) { return frame.OpensScene; };

    std::string report = Format("frames: {} ({} drawn)\nsteps: {}\n", Frames.size(),
                                std::ranges::count_if(Frames, drawn), World::Current().Time.StepCount());
    const auto addLine = [&](std::string_view title, double Frame::*figure, int decimals, auto counts) {
        report += Format("{}: {}\n", title, Summary(figure, decimals, counts));
    };
    addLine("frame time (ms)", &Frame::Milliseconds, 3, play);
    addLine("drawn frame time (ms)", &Frame::Milliseconds, 1, drawnPlay);
    addLine("scene load (ms)", &Frame::Milliseconds, 0, load);
    addLine("first frame of a scene (ms)", &Frame::Milliseconds, 0, opening);
    addLine("draw calls per drawn frame", &Frame::DrawCalls, 0, drawn);
    addLine("triangles per drawn frame", &Frame::Triangles, 0, drawn);
    addLine("heap allocations per frame", &Frame::Allocations, 1, any);
    addLine("heap allocations when nothing spawns", &Frame::Allocations, 1, calm);
    return report + SceneLines() + Format("peak memory (MiB): {:.1f}", PeakMemory());
}

std::string RunStats::SceneLines() const {
    std::vector<Name> scenes;
    for (const Frame& frame : Frames) {
        if (frame.IsDrawn && frame.IsPlay() && std::ranges::find(scenes, frame.Scene) == scenes.end()) {
            scenes.push_back(frame.Scene);
        }
    }
    std::string lines;
    for (const Name scene : scenes) {
        const auto counts = [scene](const Frame& frame) {
            return frame.IsDrawn && frame.IsPlay() && frame.Scene == scene;
        };
        lines += Format("drawn in {}, frame time (ms): {}\n", scene.Text(), Summary(&Frame::Milliseconds, 1, counts));
        lines += Format("drawn in {}, draw calls: {}\n", scene.Text(), Summary(&Frame::DrawCalls, 0, counts));
        lines += Format("drawn in {}, triangles: {}\n", scene.Text(), Summary(&Frame::Triangles, 0, counts));
        lines += PassLine(scene);
        const auto counted = [&](const Frame& frame) { return counts(frame) && frame.FragmentsPerPixel > 0; };
        if (std::ranges::any_of(Frames, counted)) {
            lines += Format("drawn in {}, opaque fragments per covered pixel: {}\n", scene.Text(),
                            Summary(&Frame::FragmentsPerPixel, 2, counted));
        }
    }
    return lines;
}

std::string RunStats::PassLine(Name scene) const {
    const auto found = std::ranges::find(Passes, scene, &ScenePasses::Scene);
    if (found == Passes.end() || found->Sums.empty()) return {};
    const double pictures = found->Pictures;
    std::string line = Format("drawn in {}, passes (ms):", scene.Text());
    double timed = 0;
    for (const PassTimes::Figure& sum : found->Sums) {
        line += Format(" {} {:.2f},", sum.Pass.Text(), sum.Milliseconds / pictures);
        timed += sum.Milliseconds;
    }
    return line + Format(" the rest {:.2f}\n", (found->Milliseconds - timed) / pictures);
}

} // namespace engine
