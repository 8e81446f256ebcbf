/*
 * Flies a shot along its object's forward until it touches something, is seized by psychokinesis
 * or outlives its time. The velocity is set anew from the heading in every physics step, so
 * turning the object is enough to steer the shot. Contact and seizure end in the same burst, which
 * disables the component; the handlers test that flag, so the first of them wins.
 */
#include "game/enemies/shots/Bullet.h"

#include "engine/Physics.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float Speed = 50; ///< units per second
constexpr float Life = 3;   ///< seconds

} // namespace

ENGINE_REGISTER(Bullet);

void Bullet::Register(ClassTable<Bullet>& table) {
    table.Base<ObjectBase>();
    table.Field("_Rigidbody", &Bullet::_Rigidbody);
    table.Field("BulletShell", &Bullet::BulletShell);
    table.Field("BulletHitFX", &Bullet::BulletHitFX);
    table.Method("OnPsychokinesis", &Bullet::OnPsychokinesis);
    table.Method("OnDeflect", &Bullet::OnDeflect);
}

// At 50 units per second for 3 seconds it covers about 150 units, then vanishes without a hit
// effect. A deflection does not renew this time.
void Bullet::OnStarted() { Destroy(Object(), Life); }

// Driven and not placed, so that its path is swept: one step is longer than the player is wide.
void Bullet::PhysicsTick() { _Rigidbody->SetVelocity(Forward() * Speed); }

void Bullet::OnContactEnter(const Contact& contact) {
    if (!IsEnabled()) return;
    Burst();
    if (const auto player = GetPlayer(contact.Other)) player->OnBulletHit(Forward(), 1, DeathKind::Normal);
}

void Bullet::OnPsychokinesis() {
    if (!IsEnabled()) return;
    SpawnEffect(BulletShell, Position(), Rotation());
    Burst();
}

void Bullet::OnDeflect(Ref<SceneObject> deflector) {
    if (IsEnabled() && deflector) Object().SetForward(Position() - deflector->Position());
}

void Bullet::Burst() {
    // Must come first: a further contact reported before the object is gone would otherwise hurt
    // the player again.
    SetEnabled(false);
    SpawnEffect(BulletHitFX, Position());
    Destroy(Object());
}

} // namespace game
