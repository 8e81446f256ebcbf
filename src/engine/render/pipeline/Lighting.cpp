/*
 * Chooses the lights for one view in a single walk over the enabled ones. The two brightest that
 * are not point lights become Sun and Fill, while Offer keeps the nearest point lights sorted in
 * Points, which AnyPointLightReaches later tests against boxes.
 */
#include "engine/render/pipeline/Lighting.h"

#include "engine/render/Enabled.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/pipeline/MotionHistory.h"

#include <algorithm>

namespace engine {
namespace {

/// For a scene that has no directional light.
const Lighting::Directional Daylight{Normalized(Vector3{0.4f, 0.8f, -0.45f}), {1, 0.97f, 0.9f}, true};

/// Units. Beyond it a point light's pool is too small to be worth lighting for.
constexpr float FarthestPointLight = 90;

float Brightness(const Light& light) { return (light.Color.r + light.Color.g + light.Color.b) * light.Intensity; }

Lighting::Directional AsDirectional(const Light& light) {
    return {-light.Forward(), light.Color * light.Intensity, light.CastShadows, Clamp01(light.ShadowStrength),
            Max(light.ShadowBias, 0.0f)};
}

void Offer(std::span<Lighting::Point> nearest, const Light& light, const View& view) {
    if (light.Range <= 0 || Brightness(light) <= 0) return;
    // Taken where the object is drawn in this frame, so that the pool of light stays with a moving
    // body.
    const Vector3 position = Service<MotionHistory>().AsDrawn(light.Object(), light.Object().LocalToWorld()).Column(3);
    Lighting::Point point{position, light.Range, light.Color * light.Intensity, Distance(position, view.Eye.Position)};
    if (point.Distance - point.Range > FarthestPointLight) return;
    if (!view.Volume.Touches(Bounds::Around(position, Vector3::One * light.Range))) return;
    // The newcomer takes the place of the first farther light, which is then carried on down the
    // list, and the last one drops out: 20 offered to 10, 30, Infinity leaves 10, 20, 30.
    for (Lighting::Point& kept : nearest) {
        if (point.Distance < kept.Distance) std::swap(point, kept);
    }
}

} // namespace

Lighting::Lighting(const View& view) {
    const Light *sun = nullptr, *fill = nullptr;
    const auto counted = static_cast<std::size_t>(Clamp(FirstEnabledOrDefault<Environment>().PointLights, 4, 8));
    const std::span<Point> nearest(Points.data(), counted);
    for (const Light& light : AllEnabled<Light>()) {
        // A brighter light pushes the old sun down to fill: brightnesses of 2, 5 and 3 in turn end
        // with 5 as the sun and 3 as the fill.
        if (light.Type == LightType::Point) Offer(nearest, light, view);
        else if (!sun || Brightness(light) > Brightness(*sun)) fill = std::exchange(sun, &light);
        else if (!fill || Brightness(light) > Brightness(*fill)) fill = &light;
    }
    Sun = sun ? AsDirectional(*sun) : Daylight;
    if (fill) Fill = AsDirectional(*fill);
}

// An unused light has a range of zero, which no squared distance is below, so it never matches. A
// `first` past the end gives an empty span, and so false.
bool Lighting::AnyPointLightReaches(const Bounds& box, std::size_t first) const {
    return std::ranges::any_of(std::span(Points).subspan(std::min(first, Points.size())), [&](const Point& light) {
        return SquaredLength(box.ClosestPoint(light.Position) - light.Position) < Square(light.Range);
    });
}

} // namespace engine
