/*
 * Gathers what each frame of a run costs and turns it into text at the end. `BeginFrame` notes the
 * running totals of allocations, steps, objects and GL work; `EndFrame` takes the differences,
 * completes `Current` and passes it to `Count`. A picture enters the figures only if
 * `FinishDrawing` runs between those two, as it fills in the drawing part of `Current`. `Count`
 * keeps scene loads and first frames apart from play, so that their cost does not blur the usual
 * frame time. `Report` only reads what has been gathered.
 */
#include "engine/platform/RunStats.h"

#include "engine/core/Format.h"
#include "engine/platform/Memory.h"
#include "engine/render/Render.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace engine {
namespace {

/// "; 1 target made", "; 2 targets made"; nothing for none.
std::string Counted(long long count, std::string_view one, std::string_view after = "") {
    if (count == 0) return {};
    return Format("; {} {}{}{}", count, one, count == 1 ? "" : "s", after);
}

/// The passes of the frame that cost most, and what was not drawing, as "; opaque 12.0, shadows 3.1, ..., play 2.0 ms".
std::string DearestPasses(double frameMilliseconds) {
    constexpr std::size_t Named = 3;
    // A copy, so that sorting by cost leaves the service's own order alone; `Count` relies on that
    // order for `PassSums`.
    std::vector<PassTimes::Figure> passes(Service<PassTimes>().Frame().begin(), Service<PassTimes>().Frame().end());
    if (passes.empty()) return {};
    double drawing = 0;
    // Sums all passes, not just the ones named below, so that the remainder is truly outside them.
    // In a frame of 20 ms with passes of 12, 3, 2 and 1, the first three are named and 2.0 is not
    // drawing.
    for (const PassTimes::Figure& pass : passes) drawing += pass.Milliseconds;
    std::ranges::sort(passes, std::ranges::greater(), &PassTimes::Figure::Milliseconds);
    std::string line = ";";
    // `first` must not ask for more than there is, so a frame with one or two passes names just
    // those.
    for (const PassTimes::Figure& pass : std::span(passes).first(std::min(Named, passes.size())))
        line += Format(" {} {:.1f},", pass.Pass.Text(), pass.Milliseconds);
    return line + Format(" not drawing {:.1f} ms", frameMilliseconds - drawing);
}

} // namespace

// Totals since the program began, which mean something for a frame only as the difference of two
// readings.
RunStats::GlWork RunStats::GlWork::SoFar() {
    return {.Compiled = ShaderProgram::CompiledCount(),
            .Textures = GlObject::CreatedCount(GlObject::Kind::Texture),
            .Targets = GlObject::CreatedCount(GlObject::Kind::Framebuffer),
            .Buffers = GlObject::CreatedCount(GlObject::Kind::Buffer)};
}

void RunStats::BeginFrame() {
    StartScene = Scenes().ActiveScene();
    const World& world = World::Current();
    // Replaces the whole record, so that no drawing figures carry over into a frame without a
    // picture. The frame after a scene change opens the new scene, as does the first of the run.
    Current = {.OpensScene = Frames == 0 || LastChangedScene, .Scene = StartScene, .Number = world.Time.Frame()};
    StartCreations = world.Graph().CreationCount();
    StartSteps = world.Time.StepCount();
    StartWork = GlWork::SoFar();
    StartAllocations = AllocationCount();
    Service<PassTimes>().BeginFrame();
    // The clock is read last here and first in `EndFrame`, which keeps this bookkeeping out of the
    // measured time.
    StartTime = std::chrono::steady_clock::now();
}

void RunStats::EndFrame() {
    const std::chrono::duration<double, std::milli> length = std::chrono::steady_clock::now() - StartTime;
    Current.Milliseconds = length.count();
    Current.Allocations = static_cast<double>(AllocationCount() - StartAllocations);
    const World& world = World::Current();
    Current.Spawned = world.Graph().CreationCount() - StartCreations;
    Current.Steps = world.Time.StepCount() - StartSteps;
    const GlWork work = GlWork::SoFar();
    Current.Made = {.Compiled = work.Compiled - StartWork.Compiled,
                    .Textures = work.Textures - StartWork.Textures,
                    .Targets = work.Targets - StartWork.Targets,
                    .Buffers = work.Buffers - StartWork.Buffers};
    // A scene that was loaded during the frame shows as a different active scene at its end.
    Current.ChangesScene = Scenes().ActiveScene() != StartScene;
    Count(Current);
}

void RunStats::FinishDrawing() {
    {
        // The inner block ends the timing right after `glFinish`, which returns once the GPU has
        // carried out all commands so far.
        const PassTimes::Scope timing("waiting for the picture");
        glFinish();
    }
    const DrawStats& cost = Service<DrawStats>();
    Current.DrawCalls = cost.DrawCalls;
    Current.Triangles = static_cast<double>(cost.Triangles);
    // No covered pixels means that fragments were not counted; the figure then stays 0, which
    // `Count` leaves out.
    if (cost.CoveredPixels > 0) {
        Current.FragmentsPerPixel = static_cast<double>(cost.Fragments) / static_cast<double>(cost.CoveredPixels);
    }
    Current.IsDrawn = true;
    // When only some frames are drawn, a scene's first picture can come long after its first
    // frame. That frame is marked as opening too, and `|=` keeps a mark that `BeginFrame` has set.
    Current.OpensScene |= std::exchange(DrawnScene, StartScene) != StartScene;
}

void RunStats::Count(const Frame& frame) {
    ++Frames;
    // Read by the next `BeginFrame`, to mark the frame that opens the new scene.
    LastChangedScene = frame.ChangesScene;
    Allocations.Add(frame.Allocations);
    if (frame.IsPlay()) FrameTime.Add(frame.Milliseconds);
    // Frames of play that made no scene object show what the game allocates when it merely runs.
    if (frame.IsPlay() && frame.Spawned == 0) CalmAllocations.Add(frame.Allocations);
    if (frame.ChangesScene) SceneLoad.Add(frame.Milliseconds);
    if (frame.OpensScene) FirstFrame.Add(frame.Milliseconds);
    // Loading frames have a line of their own and would otherwise crowd out the slow frames of
    // play.
    if (!frame.ChangesScene) KeepIfSlow(frame);
    // Once the list is full, later frames are passed over without being described.
    if (!frame.ChangesScene && (frame.Made.Compiled > 0 || frame.Made.Targets > 0) && MadeInPlay.size() < MadeInPlayKept)
        MadeInPlay.push_back({frame.Milliseconds, frame.Number, frame.Scene, Describe(frame)});
    if (!frame.IsDrawn) return;

    ++DrawnFrames;
    DrawCalls.Add(frame.DrawCalls);
    Triangles.Add(frame.Triangles);
    if (!frame.IsPlay()) return;
    DrawnFrameTime.Add(frame.Milliseconds);
    auto scene = std::ranges::find(PicturesByScene, frame.Scene, &ScenePictures::Scene);
    // The insertion may move the vector's storage, so the iterator that it returns is the one to
    // go on with.
    if (scene == PicturesByScene.end()) scene = PicturesByScene.insert(PicturesByScene.end(), {.Scene = frame.Scene});
    scene->Milliseconds.Add(frame.Milliseconds);
    scene->DrawCalls.Add(frame.DrawCalls);
    scene->Triangles.Add(frame.Triangles);
    if (frame.FragmentsPerPixel > 0) scene->FragmentsPerPixel.Add(frame.FragmentsPerPixel);
    for (const PassTimes::Figure& figure : Service<PassTimes>().Frame()) {
        const auto sum = std::ranges::find(scene->PassSums, figure.Pass, &PassTimes::Figure::Pass);
        // Times add up per pass over all of the scene's pictures; `PassLine` later divides by
        // their number.
        if (sum != scene->PassSums.end()) sum->Milliseconds += figure.Milliseconds;
        else scene->PassSums.push_back(figure);
    }
}

// Only a frame that enters the list is described, so that the others allocate nothing.
void RunStats::KeepIfSlow(const Frame& frame) {
    // The list runs from slowest to fastest, so the first entry that is faster marks the place.
    // With 30, 20 and 10 kept, a new 20 goes after the old one.
    const auto slower = [&](const SlowFrame& kept) { return kept.Milliseconds < frame.Milliseconds; };
    const auto place = std::ranges::find_if(SlowFrames, slower);
    // Slower than none of the eight kept, so there is no place for it.
    if (place == SlowFrames.end() && SlowFrames.size() >= SlowFramesKept) return;
    SlowFrames.insert(place, {frame.Milliseconds, frame.Number, frame.Scene, Describe(frame)});
    // The list holds nine for a moment, and the fastest goes.
    if (SlowFrames.size() > SlowFramesKept) SlowFrames.pop_back();
}

// What a frame did besides its share of play and drawing. The shaders are the last that the world compiled.
std::string RunStats::Describe(const Frame& frame) const {
    std::string what = frame.IsDrawn ? "drawn" : "not drawn";
    if (frame.OpensScene) what += ", the first of its scene";
    what += Counted(frame.Steps, "step") + Counted(static_cast<long long>(frame.Spawned), "object", " made");
    const std::span<const std::string> compiled = ShaderProgram::Compiled();
    // New variants stand at the end of the list: with 12 compiled so far and 2 in this frame, it
    // skips 10. This holds only while nothing has been compiled since the frame ended, so a frame
    // is described at once and not in `Report`.
    for (const std::string& variant : compiled.subspan(compiled.size() - static_cast<std::size_t>(frame.Made.Compiled)))
        what += "; compiled " + variant;
    what += Counted(frame.Made.Textures, "texture", " made") + Counted(frame.Made.Targets, "target", " made") +
            Counted(frame.Made.Buffers, "buffer", " made");
    return what + DearestPasses(frame.Milliseconds);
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
    for (const SlowFrame& frame : SlowFrames) {
        report += Format("slow frame {} in {}: {:.1f} ms, {}\n", frame.Number, frame.Scene.Text(), frame.Milliseconds,
                         frame.What);
    }
    for (const SlowFrame& frame : MadeInPlay) {
        report += Format("made in play, frame {} in {}: {:.1f} ms, {}\n", frame.Number, frame.Scene.Text(),
                         frame.Milliseconds, frame.What);
    }
    // The last line has no line break, as `GameLoop::Run` adds one when it prints.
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
        // The line is left out when fragments were not counted.
        if (pictures.FragmentsPerPixel.Count() > 0) {
            lines += Format("drawn in {}, opaque fragments per covered pixel: {}\n", scene,
                            pictures.FragmentsPerPixel.Summary(2));
        }
    }
    return lines;
}

std::string RunStats::PassLine(const ScenePictures& pictures) {
    if (pictures.PassSums.empty()) return {};
    // Never 0 here: `Count` adds a picture's time before it adds any pass to `PassSums`.
    const auto count = static_cast<double>(pictures.Milliseconds.Count());
    std::string line = Format("drawn in {}, passes (ms):", pictures.Scene.Text());
    double timed = 0;
    for (const PassTimes::Figure& sum : pictures.PassSums) {
        // Divided by all pictures, including those in which the pass did not run: 6 ms in one
        // picture of three reads as 2.00. That way the passes and the rest add up to the average
        // frame.
        line += Format(" {} {:.2f},", sum.Pass.Text(), sum.Milliseconds / count);
        timed += sum.Milliseconds;
    }
    // With three pictures of 30 ms in total, 24 of them in passes, the rest is 2.00.
    return line + Format(" the rest {:.2f}\n", (pictures.Milliseconds.Total() - timed) / count);
}

} // namespace engine
