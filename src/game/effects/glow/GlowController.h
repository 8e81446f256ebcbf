#pragma once

#include "engine/render/Material.h"
#include "game/Engine.h"

namespace engine {
class Camera;
class RenderTexture;
} // namespace engine

namespace game {

class GlowObjectCmd;

/// On a camera: the glow of the objects that have signed on, laid round them on its picture. Each frame it draws
/// their renderers alone, each in its object's "_GlowColor", into "_GlowPrePassTex" (the buffer "Glowing Objects
/// Buffer"), blurs a copy of a quarter of the size into "_GlowBlurredTex", and adds that round the shapes. It
/// switches itself on when the first object signs on, and off when the last has gone.
class GlowController : public Component {
public:
    float Intensity = 2;
    List<Ref<GlowObjectCmd>> GlowObjects; ///< signed on

    void Add(GlowObjectCmd& glowing);
    void Remove(GlowObjectCmd& glowing);

    void OnImageRendered(RenderTexture& source, RenderTexture& destination) override;
    void OnPrepareToDraw() override;
    static void Register(ClassTable<GlowController>& table);

private:
    void Prepare();
    void Follow(const engine::Camera& main);

    Ref<engine::Camera> Buffer; ///< draws what glows, as this camera sees it
    std::optional<Material> BlurMat, CompositeMat;
};

} // namespace game
