/*
 * Collects the bone chains at the start, destroys them if the JiggleBones option is 0, and
 * otherwise keeps setting the stiffness for two of the characters.
 */
#include "game/player/cosmetics/JiggleBonesController.h"

#include "engine/animation/BoneChain.h"
#include "game/core/options/Settings.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr float SuperStiffness = 0.6f;

} // namespace

ENGINE_REGISTER(JiggleBonesController);

void JiggleBonesController::Register(ClassTable<JiggleBonesController>& table) {
    table.Field("BoneChains", &JiggleBonesController::BoneChains);
}

void JiggleBonesController::OnStarted() {
    PM = GetComponent<PlayerManager>();
    if (BoneChains.empty()) BoneChains = Object().GetComponentsInChildren<BoneChain>(Search::All);
    if (Settings::Options().JiggleBones != 0) return;
    for (const Ref<BoneChain>& chain : BoneChains) Destroy(chain);
    // Emptied so that FrameTick does not write to destroyed chains.
    BoneChains.clear();
}

void JiggleBonesController::FrameTick() {
    // Chains of other characters keep the stiffness they came with.
    if (!PM || !(PM->Base->Is(PlayerBase::Prefab::varko_new) || PM->Base->Is(PlayerBase::Prefab::varko_fast))) return;
    for (const Ref<BoneChain>& chain : BoneChains) chain->Stiffness = PM->Base->IsInSuperForm() ? SuperStiffness : 0;
}

} // namespace game
