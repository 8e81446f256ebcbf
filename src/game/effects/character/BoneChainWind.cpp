/*
 * Picks a random vertical force at intervals and eases the bone chain's force toward it at each
 * physics step, so that the chain sways instead of jerking. When the options turn jiggle bones
 * off, the component removes itself as it starts.
 */
#include "game/effects/character/BoneChainWind.h"

#include "engine/animation/BoneChain.h"
#include "game/core/options/Settings.h"

namespace game {
namespace {

constexpr float WindInterval = 0.1f; ///< seconds between gusts
constexpr float WindFollow = 9;      ///< per second

} // namespace

ENGINE_REGISTER(BoneChainWind);

void BoneChainWind::Register(ClassTable<BoneChainWind>& table) {
    table.Field("Strength", &BoneChainWind::Strength);
    table.ReadOnly("WindYVel", &BoneChainWind::WindYVel);
}

void BoneChainWind::OnStarted() {
    // Leaves Bone unset, which also stops PhysicsTick at its first line.
    if (Settings::Options().JiggleBones == 0) return Destroy(Ref<Component>(*this));
    Bone = GetComponent<BoneChain>();
}

void BoneChainWind::PhysicsTick() {
    if (!Bone) return;
    TimeInterval += DeltaTime();
    if (TimeInterval > WindInterval) {
        // The overshoot is dropped, not carried over: with steps of 0.03 s a new gust comes every
        // 0.12 s.
        TimeInterval = 0;
        WindFactor = Random().Range(Strength.x, Strength.y);
    }
    WindYVel = Lerp(WindYVel, WindFactor, Clamp01(DeltaTime() * WindFollow));
    Bone->Force.y = WindYVel;
}

} // namespace game
