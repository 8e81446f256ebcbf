#include "game/objects/PsiObject.h"

#include "engine/render/Renderer.h"
#include "game/effects/glow/Glow.h"

namespace game {
namespace {

// Far over range on purpose: the rim is very thin, and must still burn.
constexpr Color RimColor{0, 255, 176};
constexpr Color OutlineColor{0, 255, 128};
constexpr float RimThreshold = 0.005f;

constexpr float HoldDistance = 6.5f;
constexpr float HoldStiffness = 12; ///< speed for each unit of distance from the place

} // namespace

ENGINE_REGISTER(PsiObject);

// Every grabbable object calls this each frame: its names are made once.
void PsiObject::OnPsiFX(engine::Renderer& renderer, bool held) {
    static const Name rimColor = "_ExtFresColor", rimPower = "_ExtFresPower", rimThreshold = "_ExtFresThre",
                      outlineColor = "_OutlineColor";
    PropertyBlock& block = renderer.Properties();
    block.SetColor(rimColor, RimColor);
    block.SetFloat(rimPower, 2);
    Glow::Ease(block, rimThreshold, held ? RimThreshold : 0);
    block.SetColor(outlineColor, OutlineColor);
    Glow::ShowOutline(block, held);
}

Vector3 PsiObject::HoldVelocity(const SceneObject& holdPoint) const {
    return (holdPoint.Position() - holdPoint.Forward() * HoldDistance - Position()) * HoldStiffness;
}

} // namespace game
