#include "engine/platform/RunStats.h"

#include "engine/core/Format.h"
#include "engine/platform/Memory.h"
#include "engine/render/Render.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
#include <numeric>

namespace engine {
namespace {

std::string Summary(std::vector<double> samples, int decimals) {
    if (samples.empty()) return "none";
    std::ranges::sort(samples);
    const auto percentile = [&](std::size_t rank) { return samples[(samples.size() * rank + 99) / 100 - 1]; };
    const double mean = std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
    return Format("mean {0:.{4}f}, median {1:.{4}f}, 99th percentile {2:.{4}f}, most {3:.{4}f}", mean, percentile(50),
                  percentile(99), samples.back(), decimals);
}

} // namespace

void RunStats::BeginFrame() {
    AllocationsAtStart = AllocationCount();
    FrameStart = std::chrono::steady_clock::now();
}

void RunStats::EndFrame() {
    const std::chrono::duration<double, std::milli> length = std::chrono::steady_clock::now() - FrameStart;
    Allocations.push_back(static_cast<double>(AllocationCount() - AllocationsAtStart));
    Milliseconds.push_back(length.count());
}

void RunStats::FinishDrawing() {
    glFinish();
    const DrawStats& cost = Service<DrawStats>();
    DrawCalls.push_back(cost.DrawCalls);
    Triangles.push_back(static_cast<double>(cost.Triangles));
}

std::string RunStats::Report() const {
    return Format("frames: {} ({} drawn)\n"
                  "steps: {}\n"
                  "frame time (ms): {}\n"
                  "draw calls per drawn frame: {}\n"
                  "triangles per drawn frame: {}\n"
                  "heap allocations per frame: {}\n"
                  "peak memory (MiB): {:.1f}",
                  Milliseconds.size(), DrawCalls.size(), World::Current().Time.StepCount(), Summary(Milliseconds, 3),
                  Summary(DrawCalls, 0), Summary(Triangles, 0), Summary(Allocations, 1), PeakMemory());
}

} // namespace engine
