/*
 * Paints one frame by laying the layers over black in their order, later ones on top. For each
 * layer a Brush fixes size, opacity, direction and centre at the given moment, and Paint then asks
 * it for a colour at each pixel within its reach. Points are measured in picture heights with y
 * upwards, so x runs from 0 to the aspect ratio.
 */
#include "bake/video/Video.h"

namespace bake {
namespace {

/// One layer at one moment. Lengths are shares of the picture's height.
class Brush {
public:
    // Drifted calls Reach, which needs Layer and Edge, so both are set before the body runs. The
    // edge is at least 1.5 pixels wide, which smooths the outline of a layer with no softness.
    Brush(const VideoLayer& layer, float progress, const Video& video)
        : Layer(layer), Aspect(static_cast<float>(video.Width) / static_cast<float>(video.Height)),
          Edge(Max(layer.Soft, 1.5f / static_cast<float>(video.Height))) {
        // Whole numbers of cycles, turns and crossings bring the layer back to its start at
        // progress 1, so the loop closes.
        const float cycles = progress * layer.Cycles + layer.Phase;
        Size = layer.Size.At(cycles) * layer.Scale;
        Opacity = layer.Opacity.At(cycles);
        const float angle = layer.Angle.At(cycles) * DegreesToRadians + 2 * Pi * layer.Spin * progress;
        Direction = {Cos(angle), Sin(angle)};
        Centre = {Drifted(layer.At.x, layer.Drift.x, progress, Aspect),
                  Drifted(layer.At.y, layer.Drift.y, progress, 1)};
    }

    /// How far from its centre the layer can show.
    float Reach() const { return IsBounded() ? Max(Layer.Size.From, Layer.Size.To) * Layer.Scale * 1.5f + Edge : 100; }

    /// The colour at a point; its alpha is how much of what lies below it covers.
    Color At(Vector2 point) const {
        const Vector2 offset = point - Centre;
        // Turns the point into the layer's own axes: x along Direction, y a quarter turn to the
        // left of it.
        const Vector2 local{Dot(offset, Direction), offset.y * Direction.x - offset.x * Direction.y};
        if (Layer.Kind == Shape::Gradient) {
            // The divisor is the picture's extent along Direction. At 90 degrees it is 1, so a
            // centred gradient has its first colour at the bottom and its last at the top.
            const Color color = Shade(0.5f + local.x / (Abs(Direction.x) * Aspect + Abs(Direction.y)));
            return color.WithAlpha(color.a * Opacity);
        }
        // The outline itself is half covered; full cover begins half an edge inside and ends half
        // an edge outside.
        return Layer.Colors[0].WithAlpha(Layer.Colors[0].a * Opacity * SmoothStep(0, 1, 0.5f - Outside(local) / Edge));
    }

    Vector2 Centre;

private:
    // Relies on the order of Shape: the bounded kinds stand before Rays.
    bool IsBounded() const { return Layer.Kind < Shape::Rays; }

    /// A bounded shape leaves the picture altogether before it comes in again on the other side.
    float Drifted(float place, float crossings, float progress, float extent) const {
        if (crossings == 0 || !IsBounded()) return (place + crossings * progress) * extent;
        // The centre runs from -Reach to extent + Reach. Reach takes the larger end of the size
        // swing, so this path does not change as the size does.
        return Repeat(place + crossings * progress, 1) * (extent + 2 * Reach()) - Reach();
    }

    Color Shade(float along) const {
        // Needs at least one colour. With three, 0.75 gives place 1.5, an even mix of the second
        // and third; at 1 the index is already the last, hence the min below.
        const float place = Clamp01(along) * static_cast<float>(Layer.Colors.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return Lerp(Layer.Colors[index], Layer.Colors[std::min(index + 1, Layer.Colors.size() - 1)],
                    place - static_cast<float>(index));
    }

    /// About how far a point lies outside the shape; negative inside.
    float Outside(Vector2 local) const {
        constexpr float RingThickness = 0.08f;
        switch (Layer.Kind) {
        case Shape::Ring: return Abs(Length(local) - Size) - Size * RingThickness;
        case Shape::Box: return Max(Abs(local.x), Abs(local.y)) - Size;
        case Shape::Diamond: return (Abs(local.x) + Abs(local.y) - Size) / Sqrt(2);
        // Multiplying by the distance and dividing by Points turns the sine into roughly a length,
        // so the rays' edges stay equally soft far from the centre.
        case Shape::Rays: return Sin(Atan2(local.y, local.x) * Layer.Points) * Length(local) / Layer.Points;
        case Shape::Hills: return local.y - Size * Sin(2 * Pi * Layer.Points * local.x / Aspect);
        default: return Length(local) - Size;
        }
    }

    const VideoLayer& Layer;
    float Aspect;
    float Edge;
    float Size = 0;
    float Opacity = 1;
    Vector2 Direction;
};

void Paint(std::vector<Color>& pixels, const Brush& brush, const Video& video) {
    const auto scale = static_cast<float>(video.Height);
    // Clamping gives a brush outside the picture an empty range and an unbounded one no more than
    // the picture.
    const auto pixel = [&](float place, int limit) { return Clamp(CeilToInt(place * scale), 0, limit); };
    const int left = pixel(brush.Centre.x - brush.Reach(), video.Width),
              right = pixel(brush.Centre.x + brush.Reach(), video.Width);
    const int bottom = pixel(brush.Centre.y - brush.Reach(), video.Height),
              top = pixel(brush.Centre.y + brush.Reach(), video.Height);
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Color paint = brush.At(Vector2{static_cast<float>(x), static_cast<float>(y)} / scale);
            // Rows are stored from the top while y counts from the bottom: at a height of 270, y 0
            // is row 269.
            Color& below = pixels[(video.Height - 1 - y) * video.Width + x];
            if (paint.a > 0) below = Lerp(below, paint, paint.a);
        }
    }
}

} // namespace

std::vector<Color> PaintFrame(const Video& video, float progress) {
    std::vector<Color> pixels(video.Width * video.Height, Color::Black);
    for (const VideoLayer& layer : video.Layers) Paint(pixels, Brush(layer, progress, video), video);
    return pixels;
}

} // namespace bake
