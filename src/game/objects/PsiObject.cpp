#include "game/objects/PsiObject.h"

#include "engine/render/Renderer.h"
#include "game/effects/Glow.h"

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

void PsiObject::OnPsiFX(engine::Renderer& renderer, bool held) {
    PropertyBlock& block = renderer.Properties();
    block.SetColor("_ExtFresColor", RimColor);
    block.SetFloat("_ExtFresPower", 2);
    Glow::Ease(block, "_ExtFresThre", held ? RimThreshold : 0);
    block.SetColor("_OutlineColor", OutlineColor);
    Glow::ShowOutline(block, held);
}

Vector3 PsiObject::HoldVelocity(const SceneObject& holdPoint) const {
    return (holdPoint.Position() - holdPoint.Forward() * HoldDistance - Position()) * HoldStiffness;
}

} // namespace game
