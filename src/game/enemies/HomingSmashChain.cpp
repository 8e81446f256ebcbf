/*
 * Strikes a sphere around itself in each physics step, until Detonate adds a wider blast for a
 * nuke and removes the object.
 */
#include "game/enemies/HomingSmashChain.h"

#include "game/effects/SpawnEffect.h"

namespace game {
namespace {

constexpr float Push = 10; ///< units per second
constexpr float NukeRadius = 6;

} // namespace

ENGINE_REGISTER(HomingSmashChain);

void HomingSmashChain::Register(ClassTable<HomingSmashChain>& table) {
    table.Base<AttackBase>();
    table.Field("Radius", &HomingSmashChain::Radius);
    table.Field("Nuke", &HomingSmashChain::Nuke);
    table.Field("IsNuke", &HomingSmashChain::IsNuke);
}

void HomingSmashChain::PhysicsTick() { AttackSphere_Dir(Radius, Push); }

void HomingSmashChain::Detonate() {
    if (IsNuke) {
        AttackSphere_Dir(NukeRadius, Push);
        SpawnEffect(Nuke, Position(), Rotation());
    }
    // Also ends a plain smash, which would otherwise go on striking from PhysicsTick.
    Destroy(Object());
}

} // namespace game
