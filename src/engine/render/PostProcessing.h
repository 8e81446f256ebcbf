#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// How a scene's finished picture is treated. The first enabled one counts; without any, these defaults do.
/// `Quality` switches the effects on and off.
class PostProcessing : public Component {
public:
    float BloomIntensity = 1; ///< how much of the light of glowing things spills around them

    float Exposure = 1;
    float Contrast = 1.04f;
    float Saturation = 1.06f;
    Color Filter;           ///< multiplies the picture
    float Vignette = 0.14f; ///< how much the corners darken

    float ChromaticAberration = 0; ///< 0 to 1: red and blue part toward the corners
    float AmbientOcclusion = 1;    ///< how dark creases and corners grow, when `Quality` has it on

    static void Register(ClassTable<PostProcessing>& table);
};

} // namespace engine
