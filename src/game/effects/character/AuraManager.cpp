/*
 * Eases the body's reversed velocity into one smoothed vector at each physics step and gives it to
 * the auras as their drift. They all share that vector, so they lag behind a change of speed
 * together.
 */
#include "game/effects/character/AuraManager.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"

namespace game {
namespace {

constexpr float AuraFollow = 10; ///< per second

} // namespace

ENGINE_REGISTER(AuraManager);

void AuraManager::Register(ClassTable<AuraManager>& table) {
    table.Field("_Rigidbody", &AuraManager::_Rigidbody);
    table.Field("AuraFX", &AuraManager::AuraFX);
    table.ReadOnly("Magnitude", &AuraManager::Magnitude);
}

// An aura worn by a character streams behind the character's body.
void AuraManager::OnStarted() {
    if (!_Rigidbody) _Rigidbody = Object().GetComponentInParent<RigidBody>();
}

void AuraManager::PhysicsTick() {
    if (!_Rigidbody) return;
    // With a step of 0.02 s the weight is 0.2, a fifth of the remaining way; the clamp keeps a
    // long step from overshooting.
    Magnitude = Lerp(Magnitude, -_Rigidbody->Velocity(), Clamp01(DeltaTime() * AuraFollow));
    for (const Ref<ParticleSystem>& aura : AuraFX) {
        // The vector is in world space, so undoing each aura's own rotation keeps the stream
        // pointing behind the body however the aura is turned.
        if (aura) aura->Drift = Inverse(aura->Rotation()) * Magnitude;
    }
}

} // namespace game
