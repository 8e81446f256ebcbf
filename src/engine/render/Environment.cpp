/*
 * Works out how much fog covers a point at a given range: the larger of a ramp that is full at the
 * end of the fog's span and a density term that keeps growing with distance.
 */
#include "engine/render/Environment.h"

#include "engine/scene/ClassTable.h"

#include <cmath>

namespace engine {

Environment::FogSpan Environment::FogWithin(float farClip) const {
    constexpr float ShortestSpan = 1e-5f;
    const float end = Min(FogEnd, farClip);
    // A far clip short of FogEnd pulls the start in by the same ratio: FogStart 50, FogEnd 200 and
    // farClip 100 give a span from 25 to 100.
    const float start = end < FogEnd ? FogStart * end / FogEnd : FogStart;
    return {start, 1 / Max(end - start, ShortestSpan)};
}

// As FogAt in "include/View.glsl".
float Environment::FogAt(float range, float farClip) const {
    const FogSpan span = FogWithin(farClip);
    const float depth = Clamp01((range - span.Start) * span.PerUnit);
    // Runs from 0 at the start to 0.6 + 1.8 - 1.4 = 1 at the end; halfway it is 0.575.
    const float linear = depth * (0.6f + depth * (1.8f - 1.4f * depth));
    const float dense = 1 - std::exp2(-1.4427f * FogDensity * Max(range - span.Start, 0.0f));
    return Max(linear, dense);
}

void Environment::Register(ClassTable<Environment>& table) {
    table.Field("Zenith", &Environment::Zenith);
    table.Field("Horizon", &Environment::Horizon);
    table.Field("CloudColor", &Environment::CloudColor);
    table.Field("CloudCover", &Environment::CloudCover);
    table.Field("Stars", &Environment::Stars);
    table.Field("AmbientSky", &Environment::AmbientSky);
    table.Field("AmbientGround", &Environment::AmbientGround);
    table.Field("RimColor", &Environment::RimColor);
    table.Field("FogStart", &Environment::FogStart);
    table.Field("FogEnd", &Environment::FogEnd);
    table.Field("FogDensity", &Environment::FogDensity);
    table.Field("PointLights", &Environment::PointLights);
}
ENGINE_REGISTER(Environment);

} // namespace engine
