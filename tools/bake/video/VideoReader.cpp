/*
 * Turns the data of a video into a job that encodes it. ReadVideoJob settles size, frame rate and
 * frame count, then AddLayer reads each layer through ReadLayer and appends it, or several
 * scattered copies of it, to the video. The finished video travels inside the job's function.
 */
#include "bake/video/VideoReader.h"

#include "bake/Noise.h"
#include "bake/video/Video.h"

#include <array>

namespace bake {
namespace {

// In the order of Shape, since the index found is cast to it. Gradient has no name here, as its
// own key selects it.
constexpr std::array<std::string_view, 6> ShapeNames{"disc", "ring", "box", "diamond", "rays", "hills"};

Color ReadColor(const Data& data) {
    const auto color = Color::Parse(data.Text());
    if (!color) data.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *color;
}

Vector2 ReadPair(const Data* data, Vector2 fallback) {
    return data ? Vector2{(*data)[0].Float(), (*data)[1].Float()} : fallback;
}

// A single value becomes both ends and so stands still; of more than two, the first and last
// count.
Swing ReadSwing(const Data* data, float fallback) {
    const auto ends = OneOrMany(data);
    return ends.empty() ? Swing{fallback, fallback} : Swing{ends.front().get().Float(), ends.back().get().Float()};
}

VideoLayer ReadLayer(const Data& data) {
    data.AllowOnly({"gradient", "shape", "color", "at", "size", "angle", "opacity", "soft", "drift", "spin", "points",
                    "cycles", "count"});
    const Overlay keys(data);
    VideoLayer layer;
    for (const Data& color : OneOrMany(data.Find("gradient"))) layer.Colors.push_back(ReadColor(color));
    // A gradient takes precedence, and shape and color are then not read. Either way the layer
    // ends up with at least one colour, which painting relies on.
    if (layer.Colors.empty()) {
        layer.Kind = static_cast<Shape>(ReadChoice(data.Require("shape"), ShapeNames));
        layer.Colors = {ReadColor(data.Require("color"))};
    }
    layer.At = ReadPair(data.Find("at"), layer.At);
    layer.Drift = ReadPair(data.Find("drift"), {});
    layer.Size = ReadSwing(data.Find("size"), 0.1f);
    layer.Angle = ReadSwing(data.Find("angle"), layer.Kind == Shape::Gradient ? 90 : 0);
    layer.Opacity = ReadSwing(data.Find("opacity"), 1);
    layer.Soft = keys.Number("soft", 0);
    layer.Spin = keys.Number("spin", 0);
    layer.Points = ReadNumber(keys, "points", layer.Kind == Shape::Rays ? 12 : 2, 0.1f, 200);
    layer.Cycles = keys.Number("cycles", 1);
    return layer;
}

void AddLayer(Video& video, const Data& data) {
    VideoLayer layer = ReadLayer(data);
    const int count = RoundToInt(ReadNumber(Overlay(data), "count", 1, 1, 1000));
    // Seeded by the number of layers so far, so the same data scatters alike on each run, but
    // adding an earlier layer moves the later ones.
    Noise scatter(static_cast<std::uint32_t>(video.Layers.size()));
    for (int copy = 0; copy < count; ++copy) {
        if (count > 1) {
            // One copy falls in each of count equal strips: copy 1 of 4 with a share of 0.5 lies
            // at 0.375. This replaces the position read from the data.
            layer.At = {(static_cast<float>(copy) + scatter.NextShare()) / static_cast<float>(count),
                        scatter.NextShare()};
            layer.Scale = Lerp(0.4f, 1.2f, scatter.NextShare());
            layer.Phase = scatter.NextShare();
        }
        video.Layers.push_back(layer);
    }
}

} // namespace

Job ReadVideoJob(const std::string& resource, const Data& data) {
    data.AllowOnly({"define", "size", "length", "fps", "layers"});
    const Overlay keys(data);
    Video video{.Width = 480, .Height = 270, .FramesPerSecond = RoundToInt(ReadNumber(keys, "fps", 24, 1, 60))};
    if (const Data* size = data.Find("size")) {
        video.Width = RoundToInt(ReadNumber((*size)[0], 2, 4096));
        video.Height = RoundToInt(ReadNumber((*size)[1], 2, 4096));
    }
    // Rounding up gives even the shortest length one frame: 0.01 seconds at 24 per second is 0.24,
    // so 1.
    video.FrameCount = CeilToInt(ReadNumber(keys, "length", 4, 0.01f, 120) * static_cast<float>(video.FramesPerSecond));
    for (const Data& layer : data.Require("layers").Items()) AddLayer(video, layer);
    // The video is captured by value because the function outlives this call.
    return {resource + ".ogv", data.ToJson(), [video](const Path& file) { WriteVideo(file, video); }};
}

} // namespace bake
