#pragma once

#include "game/player/attacks/AttackBase.h"

namespace game {

/// The spear that Umbrek throws from the air: it flies straight, or turns toward an enemy, and goes off at the first
/// thing it meets, or after two seconds. A plain spear stuns; a charged spear or a lance hurts.
class ChaosSpear final : public AttackBase {
public:
    Asset<Template> ExplosionFX, MaxExplosionFX, LanceExplosionFX, LanceMaxExplosionFX;
    std::array<Ref<SceneObject>, 2> SpearEffects; ///< the spear's look, and the lance's

    Ref<SceneObject> ClosestTarget;
    bool ChaosLance = false;
    bool MaxPower = false;      ///< a lance charged in full
    bool DamageEnemies = false; ///< charged for a second or more
    float StartTime = 0;

    void OnStarted() override;
    void PhysicsTick() override;
    void Explode();
    static void Register(ClassTable<ChaosSpear>& table);

private:
    bool HasExploded = false;
};

/// The blast at the top of the boost: every step, whatever lies within the radius that its curve gives for its age
/// is thrown outward. It removes itself after `Lifetime`.
class ChaosBlast final : public AttackBase {
public:
    FloatCurve SizeOverLifetime; ///< radius by age, in seconds
    float Lifetime = 2;          ///< seconds
    float Radius = 0;
    float StartTimer = 0;

    void OnStarted() override;
    void PhysicsTick() override;
    static void Register(ClassTable<ChaosBlast>& table);
};

} // namespace game
