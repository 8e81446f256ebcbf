/*
 * Moves a thrown spear and grows a blast, each from its own physics step. ChaosSpear turns, moves,
 * checks its age, then attacks, and its flags decide the message sent, the effect shown and
 * whether a second, wider hit follows. ChaosBlast does not move; it attacks with a radius read
 * from a curve. Both note their start time in OnStarted and measure their age from it.
 */
#include "game/characters/rival/umbrek/ChaosAttacks.h"

#include "engine/physics/RigidBody.h"
#include "game/effects/SpawnEffect.h"

namespace game {
namespace {

constexpr float SpearStep = 0.75f; ///< units per physics step
constexpr float SpearLife = 2;     ///< seconds
constexpr float SpearPush = 50;
constexpr float SpearRadius = 0.5f;
constexpr float LanceBlastRadius = 3, LanceBlastPush = 3;
constexpr float BlastPush = 10;

} // namespace

ENGINE_REGISTER(ChaosSpear);
ENGINE_REGISTER(ChaosBlast);

void ChaosSpear::Register(ClassTable<ChaosSpear>& table) {
    table.Base<AttackBase>();
    table.Field("ExplosionFX", &ChaosSpear::ExplosionFX);
    table.Field("MaxExplosionFX", &ChaosSpear::MaxExplosionFX);
    table.Field("LanceExplosionFX", &ChaosSpear::LanceExplosionFX);
    table.Field("LanceMaxExplosionFX", &ChaosSpear::LanceMaxExplosionFX);
    table.Field("SpearEffects", &ChaosSpear::SpearEffects);
    table.Field("ClosestTarget", &ChaosSpear::ClosestTarget);
    table.ReadOnly("ChaosLance", &ChaosSpear::ChaosLance);
    table.ReadOnly("MaxPower", &ChaosSpear::MaxPower);
    table.ReadOnly("DamageEnemies", &ChaosSpear::DamageEnemies);
}

void ChaosSpear::OnStarted() {
    // The look is chosen once, here, so ChaosLance has to be set before this runs. An empty slot
    // is skipped.
    if (SpearEffects[ChaosLance ? 1 : 0]) SpearEffects[ChaosLance ? 1 : 0]->SetActive(true);
    StartTime = Now();
}

void ChaosSpear::PhysicsTick() {
    if (HasExploded) return;
    if (ClosestTarget && ClosestTarget->GetLayer() == Layer("Enemy") && ClosestTarget->Position() != Position()) {
        SetRotation(LookRotation(ClosestTarget->Position() - Position()));
    }
    const Vector3 next = Position() + Forward() * SpearStep;
    if (const auto body = GetComponent<RigidBody>()) body->MovePosition(next);
    else SetPosition(next);

    if (Since(StartTime) > SpearLife) return Explode();
    // A lance sends OnHit at whatever charge; a spear does so only when DamageEnemies is set.
    const Name message = ChaosLance || DamageEnemies ? "OnHit" : "OnFlash";
    if (AttackSphere(SpearPush, 1, message, SpearRadius)) Explode();
}

void ChaosSpear::Explode() {
    // Explode is public, so the flag makes a second call do nothing.
    if (std::exchange(HasExploded, true)) return;
    const Asset<Template>& effect = ChaosLance ? (MaxPower ? LanceMaxExplosionFX : LanceExplosionFX)
                                               : (DamageEnemies ? MaxExplosionFX : ExplosionFX);
    SpawnEffect(effect, Position());
    // Only a fully charged lance adds this hit, with a radius of 3 against 0.5 in flight.
    if (ChaosLance && MaxPower) AttackSphere_Dir(LanceBlastRadius, LanceBlastPush);
    Destroy(Object());
}

void ChaosBlast::Register(ClassTable<ChaosBlast>& table) {
    table.Base<AttackBase>();
    table.Field("SizeOverLifetime", &ChaosBlast::SizeOverLifetime);
    table.Field("Lifetime", &ChaosBlast::Lifetime);
    table.ReadOnly("Radius", &ChaosBlast::Radius);
}

void ChaosBlast::OnStarted() {
    StartTimer = Now();
    // Lifetime is read once here, so changing it later does not move the removal.
    Destroy(Object(), Lifetime);
}

void ChaosBlast::PhysicsTick() {
    Radius = SizeOverLifetime.Evaluate(Since(StartTimer));
    if (Radius > 0) AttackSphere_Dir(Radius, BlastPush);
}

} // namespace game
