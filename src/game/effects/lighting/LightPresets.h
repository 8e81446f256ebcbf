#pragma once

#include "engine/math/Gradient.h"
#include "game/Engine.h"

namespace game {

/// A look for a light or for the ambient colour, by name.
struct LightPreset {
    std::string PresetName;
    Color LightColor;
    float Alpha = 0;          ///< the light's intensity, or the multiplier of the ambient colour
    Vector3 Direction_3dsmax; ///< where the light stands, in the modelling tool's frame; zero keeps its direction

    static void Register(ClassTable<LightPreset>& table);
};

/// Colours that a light or the ambient colour runs through, once every `Speed` seconds.
struct LightAnimationPreset {
    std::string PresetName;
    Gradient LightGradient;
    float Speed = 1;

    static void Register(ClassTable<LightAnimationPreset>& table);
};

} // namespace game
