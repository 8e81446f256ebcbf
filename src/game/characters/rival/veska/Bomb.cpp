/*
 * Runs a live bomb from its start to its burst. The three-second fuse, a touch on the right kind
 * of volume and an outside call all end in DestroyBomb, which bursts once however many of them
 * arrive. Until then FrameTick steers the bomb towards its target.
 */
#include "game/characters/rival/veska/Bomb.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/attacks/Strikes.h"

namespace game {
namespace {

constexpr float ArmingTime = 0.03f; ///< seconds before its own colliders come on
constexpr float Lifetime = 3;       ///< seconds
constexpr float BlastForce = 10;

} // namespace

ENGINE_REGISTER(Bomb);

void Bomb::Register(ClassTable<Bomb>& table) {
    table.Base<ObjectBase>();
    table.Field("BombType", &Bomb::BombType);
    table.Field("Colliders", &Bomb::Colliders);
    table.Field("ParticlePrefab", &Bomb::ParticlePrefab);
    table.Field("HeartBombTimer", &Bomb::HeartBombTimer);
    table.Field("Player", &Bomb::Player);
    table.Field("ClosestTarget", &Bomb::ClosestTarget);
    table.ReadOnly("Destroyed", &Bomb::Destroyed);
    table.Method("DestroyBomb", &Bomb::DestroyBomb);
}

float Bomb::BlastRadius(Type type) { return type == Type::Normal ? 1.5f : 3; }

void Bomb::OnStarted() {
    StartTime = Now();
    Invoke("DestroyBomb", Lifetime);
    if (BombType == Type::Heart && HeartBombTimer) HeartBombTimer->Play();
}

void Bomb::FrameTick() {
    // The colliders stay as the template set them for the first 0.03 seconds, then are switched
    // on.
    if (Since(StartTime) > ArmingTime) {
        for (const Ref<engine::Collider>& collider : Colliders) {
            if (collider) collider->SetEnabled(true);
        }
    }
    // Heart bombs never steer, and other kinds do so only while the target is on the enemy layer.
    if (BombType == Type::Heart || !ClosestTarget || ClosestTarget->GetLayer() != Layer("Enemy")) return;
    const Vector3 toTarget = ClosestTarget->Position() - Position();
    if (toTarget == Vector3::Zero) return;
    SetRotation(LookRotation(toTarget));
    // Only the direction changes: the new velocity keeps the old speed, so steering neither speeds
    // up nor slows the throw.
    if (const auto body = GetComponent<RigidBody>()) body->SetVelocity(Forward() * Length(body->Velocity()));
}

void Bomb::OnVolumeEnter(engine::Collider& other) {
    if (Destroyed || GetPlayer(other)) return;
    const bool isTarget = LayerMask{"EnemyTrigger", "BreakableObj"}.Contains(other.Object().GetLayer());
    if (BombType == Type::Crackermine ? isTarget : !isTarget) return;
    Destroyed = true;
    DestroyBomb();
}

void Bomb::DestroyBomb() {
    // The flag is set before the blast, so a call that comes back while the blast is striking ends
    // here.
    if (std::exchange(HasBurst, true)) return;
    SpawnEffect(ParticlePrefab, Position());
    AttackSphere_Dir(Position(), BlastRadius(BombType), BlastForce, 1);
    CancelInvoke();
    Destroy(Object());
}

// The search covers all layers. A crackermine sends OnFlash to what it reaches, and the other
// kinds send OnHit.
bool Bomb::AttackSphere_Dir(Vector3 position, float radius, float force, int damage) {
    const Name message = BombType == Type::Crackermine ? "OnFlash" : "OnHit";
    return ScatterFrom(Object(), OverlapSphere(position, radius, LayerMask::All()), Player, force, damage, message);
}

} // namespace game
