#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/Engine.h"

namespace game {

/// A camera that draws only what glows, flat in its outline colour, and keeps a blurred copy of it.
class GlowPrePass : public Component {
public:
    static inline std::shared_ptr<RenderTexture> PrePass, Blurred;

    void OnEnabled() override;
    /// Keeps the lens of the camera above, whose picture the glow must match.
    void LateFrameTick() override;
    void OnImageRendered(RenderTexture& source, RenderTexture& destination) override;
    static void Register(ClassTable<GlowPrePass>&) {}

private:
    std::optional<Material> _blurMat;
};

/// Lays the glow around the glowing things over the main camera's picture.
class GlowComposite : public Component {
public:
    float Intensity = 2;

    void OnEnabled() override;
    void OnImageRendered(RenderTexture& source, RenderTexture& destination) override;
    static void Register(ClassTable<GlowComposite>& table);

private:
    std::optional<Material> _compositeMat;
};

} // namespace game
