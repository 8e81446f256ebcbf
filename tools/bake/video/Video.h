#pragma once

#include "bake/Job.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace bake {

/// A value that goes from one end to the other and back.
struct Swing {
    float From = 0, To = 0;

    float At(float cycles) const { return Lerp(From, To, (1 - Cos(2 * Pi * cycles)) / 2); }
};

enum class Shape { Disc, Ring, Box, Diamond, Rays, Hills, Gradient };

/// docs/sound.md explains the fields.
struct VideoLayer {
    Shape Kind = Shape::Gradient;
    std::vector<Color> Colors;
    Vector2 At{0.5f, 0.5f};
    Vector2 Drift;
    Swing Size, Angle, Opacity;
    float Scale = 1; ///< on the size, for a scattered copy
    float Soft = 0;
    float Spin = 0;
    float Points = 0;
    float Cycles = 1;
    float Phase = 0; ///< of the swings
};

struct Video {
    int Width = 0, Height = 0; ///< pixels
    int FramesPerSecond = 0;
    int FrameCount = 0;
    std::vector<VideoLayer> Layers;
};

/// The picture at `progress`, 0 to 1, through the loop: rows from the top down.
std::vector<Color> PaintFrame(const Video& video, float progress);

/// Paints every frame and writes them as Ogg Theora.
void WriteVideo(const Path& file, const Video& video);

} // namespace bake
