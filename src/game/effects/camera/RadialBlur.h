/*
 * Declares a camera blur whose amount, radius and sample count are handed to a shader chosen by
 * name.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/Engine.h"

namespace game {

/// Streaks the camera's picture toward its centre.
class RadialBlur : public Component {
public:
    Name rbShader = "RadialBlur";
    int Samples = 16;
    float EffectAmount = 2;
    float Radius = 0;

    void OnStarted() override;
    void OnImageRendered(RenderTexture& source, RenderTexture& destination) override;
    static void Register(ClassTable<RadialBlur>& table);

private:
    // Empty until the first picture, then kept, so changing rbShader after that has no effect.
    std::optional<Material> RBMaterial;
};

} // namespace game
