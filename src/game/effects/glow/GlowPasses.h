#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/Engine.h"

namespace game {

/// A camera that draws only what glows, flat in its outline colour, and keeps a blurred copy of it. The composite
/// has it draw once the scene has been drawn: then it draws only the surfaces that have an outline colour, against
/// the scene's depth, so that nearer things hide what glows behind them. Where the composite gets no depth, it draws
/// everything, what does not glow in black.
class GlowPrePass : public Component {
public:
    static inline std::shared_ptr<RenderTexture> PrePass, Blurred;
    /// The part of the last picture that the halo may reach: empty when nothing glows, none when it may be all.
    std::optional<PixelArea> Glowing;

    void OnEnabled() override;
    /// Keeps the lens of the camera above, whose picture the glow must match.
    void LateFrameTick() override;
    /// Draws what glows in the picture of `scene`, the main camera's, and blurs it.
    void Draw(RenderTexture& scene);
    static void Register(ClassTable<GlowPrePass>&) {}

private:
    void Resize(PixelSize size);

    std::optional<Material> _blurMat;
    float _farClip = 300; ///< its own, kept for a picture without depth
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
