#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A scene's sky, ambient light and fog. The first enabled one counts; without any, these defaults do: a clear day.
class Environment : public Component {
public:
    Color Zenith{0.20f, 0.50f, 0.92f};
    Color Horizon{0.76f, 0.91f, 0.98f}; ///< also the colour of the fog
    Color CloudColor{1, 1, 1};
    float CloudCover = 0.45f; ///< 0 to 1
    float Stars = 0;          ///< brightness, 0 to 1

    Color AmbientSky{0.58f, 0.64f, 0.85f};    ///< lights what faces up
    Color AmbientGround{0.64f, 0.54f, 0.58f}; ///< lights what faces down
    Color RimColor{0.30f, 0.29f, 0.26f};      ///< added along the edges of rounded things

    float FogStart = 60;  ///< units
    float FogEnd = 480;   ///< units; brought nearer when the camera's far clip is, so that nothing pops in
    float FogDensity = 0; ///< per unit past `FogStart`: thickens the fog as a haze that no distance clears

    /// Where the fog begins and how it grows, with its end brought within the far clip.
    struct FogSpan {
        float Start = 0, PerUnit = 0;
    };
    FogSpan FogWithin(float farClip) const;

    /// How much of a surface at that distance the fog hides, 0 to 1, as the shaders work it out.
    float FogAt(float range, float farClip) const;

    /// How many of the nearest point lights count, 4 to 8. Surfaces within reach of more than four pay for a second
    /// four, which on a software renderer costs about as much again as the first.
    int PointLights = 4;

    static void Register(ClassTable<Environment>& table);
};

} // namespace engine
