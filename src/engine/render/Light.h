#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(LightType, Directional, Point)

/// A directional light shines along its object's forward. The brightest is the sun, which casts the shadows and
/// shows in the sky; the next fills in. Of the point lights, a view takes the few that are nearest.
class Light : public Component {
public:
    LightType Type = LightType::Point;
    engine::Color Color;
    float Intensity = 1;
    float Range = 10; ///< units at which a point light has faded out
    bool CastShadows = true;
    float ShadowStrength = 1; ///< of the sun: 0 leaves shadows as light as the sunshine, 1 as dark as the shade
    float ShadowBias = 0.05f; ///< of the sun: how far, in units, a surface stands clear of its own shadow

    static void Register(ClassTable<Light>& table);
};

/// Light scattered in the air around the beams of the sun, drawn when `Quality::VolumetricLight` is on. Put it on the
/// object of a sun that can stand in view; without one the sun lights no shafts.
class VolumetricLight : public Component {
public:
    int SampleCount = 64;          ///< steps along each ray
    float ScatteringCoef = 0.135f; ///< how much light the air turns toward the eye
    float ExtinctionCoef = 0;      ///< how much the air dims what is seen through it
    float SkyboxExtinctionCoef = 0;
    float MieG = 0.55f; ///< -1 to 1: how much the light keeps going forward, around the sun
    bool Noise = false; ///< drifting patches of thicker air
    float NoiseScale = 0, NoiseIntensity = 0, NoiseIntensityOffset = 0;
    Vector2 NoiseVelocity;
    float MaxRayLength = 5; ///< in tenths of the picture

    static void Register(ClassTable<VolumetricLight>& table);
};

/// Rings and a glow that the lens makes of the sun while it is in view, not hidden. Put it on the sun's object.
class LensFlare : public Component {
public:
    engine::Color Color = Color::White;
    float Brightness = 1;
    float FadeSpeed = 3; ///< per second, as the sun comes into the picture and leaves it

    float Shown = 0; ///< the brightness now, faded

    static void Register(ClassTable<LensFlare>& table);
};

} // namespace engine
