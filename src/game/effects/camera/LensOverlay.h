#pragma once

#include "engine/render/Material.h"
#include "game/Engine.h"

namespace game {

/// A picture laid over the camera's: water or heat shimmer, as strong as its "_Intensity". It draws only while that
/// is above 0.
class LensOverlay : public Component {
public:
    Asset<engine::Material> Material; ///< a full-screen shader of "shaders/Lens"

    void OnImageRendered(RenderTexture& source, RenderTexture& destination) override;
    static void Register(ClassTable<LensOverlay>& table);
};

} // namespace game
