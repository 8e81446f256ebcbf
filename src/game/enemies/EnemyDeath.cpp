/*
 * Takes an enemy from a hit to its wreck. `OnImpact` pays the score, passes the death on to
 * followers and builds the ragdoll in the enemy's pose, while `Remove` takes the body out of play.
 * Deaths without a direct hit, such as a throw or the loss of a commander, send the enemy an
 * `OnHit` or `OnExplosion` message. What `SetChainProperties` stored beforehand decides whether
 * the wreck becomes a weapon.
 */
#include "game/enemies/EnemyBase.h"

#include "engine/Physics.h"
#include "game/core/helpers/ExtensionMethods.h"
#include "game/effects/SpawnEffect.h"
#include "game/enemies/EnemyRagdoll.h"
#include "game/player/PlayerBase.h"
#include "game/player/attacks/Strikes.h"

namespace game {
namespace {

constexpr float HitInterval = 0.15f;     ///< seconds
constexpr float DashHitInterval = 0.01f; ///< seconds, for a player who dashes through the air

constexpr float ShortestDoom = 0.05f; ///< seconds from a commander's death to its follower's
constexpr float LongestDoom = 0.5f;

constexpr float BlastSpeed = 50;
constexpr float BlastRadius = 10;
constexpr float BlastLift = 2;

constexpr float AimedThrowRate = 5; ///< speed for each unit of distance to the goal
constexpr float LeastLaunch = 1;    ///< times the hit's force
constexpr float MostLaunch = 2.5f;

Ref<PlayerBase> HitterOf(const HitInfo& hit) {
    // The hitter may be something other than a player. Then this is null: no score is paid and the
    // longer hit interval applies.
    return hit.player && hit.player->Tag() == "Player" ? ObjectBase::GetPlayer(hit.player) : nullptr;
}

/// A hit from above throws the wreck up, not into the ground.
Vector3 RagdollLaunchDirection(Vector3 force, float least, float most) {
    // One factor scales all axes, so the direction holds: (3, -4, 0) with a factor of 2 becomes
    // (6, 8, 0).
    return force.WithY(Abs(force.y)) * Random().Range(least, most);
}

void ApplyVelToRigidbodies(const SceneObject& ragdoll, Vector3 velocity, Vector3 point) {
    for (const auto& body : ragdoll.GetComponentsInChildren<RigidBody>()) {
        // A velocity change ignores mass, so light and heavy parts fly off alike; pushing at a
        // point away from a part's centre also makes it spin.
        body->AddForceAtPosition(velocity, point, ForceMode::VelocityChange);
    }
}

void BlowAway(const SceneObject& ragdoll, Vector3 centre) {
    for (const auto& body : ragdoll.GetComponentsInChildren<RigidBody>()) {
        body->AddExplosionForce(BlastSpeed, centre, BlastRadius, BlastLift, ForceMode::VelocityChange);
    }
}

} // namespace

bool EnemyBase::IsTooSoon(const HitInfo& hit) const {
    const auto player = HitterOf(hit);
    const bool dashes = player && player->GetState().IsAnyOf("JumpDash", "Homing");
    // A second hit after 0.1 seconds is dropped for most attackers, but counts for one who dashes.
    return HitTimer <= (dashes ? DashHitInterval : HitInterval);
}

void EnemyBase::HitSelf(Vector3 force) {
    // Must precede the message, so that `IsTooSoon` cannot turn this hit away.
    HitTimer = LongUnhit;
    Object().Send("OnHit", HitInfo{Target, force, HitInfo::FatalDamage});
}

void EnemyBase::AutoDestroy() { HitSelf(_Rigidbody->Velocity()); }

Vector3 EnemyBase::ClosestPointToHitter(const HitInfo& hit) const {
    Bounds bounds;
    for (const auto& collider : Object().GetComponentsInChildren<Collider>()) {
        // Triggers are no solid part of the body and would stretch the box.
        if (!collider->IsTrigger()) bounds.Include(collider->WorldBounds());
    }
    return hit.player && !bounds.IsEmpty() ? bounds.ClosestPoint(hit.player->Position()) : Position();
}

void EnemyBase::CreateHitFX(const HitInfo& hit) const { SpawnEffect(HitEffectPrefab, ClosestPointToHitter(hit)); }

void EnemyBase::CreateShieldFX(const HitInfo& hit, const Asset<Template>& effect) const {
    const Vector3 toHitter = hit.player ? hit.player->Position() - Position() : Mesh->Forward();
    SpawnEffect(effect, ClosestPointToHitter(hit), LookRotation(toHitter));
}

void EnemyBase::SetChainProperties(int context) {
    // 5 means no smash. 0 is a smash whose wreck seeks no further target; from 1 up, `SetUpChain`
    // looks for one.
    ChainTarget = context != PlainHoming;
    ChainLevel = context;
}

void EnemyBase::OnImpact(const HitInfo& hit, bool explosion, bool withChain) {
    if (const auto player = HitterOf(hit)) {
        if (withChain && !player->Is(PlayerBase::Prefab::quellis)) DestroyHomingTargets();
        player->AddScore(Score);
    }
    DestroySlaves(hit);
    // Score and followers are already settled, so an enemy without a ragdoll merely leaves no
    // wreck.
    if (!RagdollPrefab) return;

    SceneObject& wreck = *Instantiate(RagdollPrefab, Position(), Mesh->Rotation());
    EnemyRagdoll& ragdoll = *wreck.GetComponent<EnemyRagdoll>();
    ragdoll.Player = hit.player;
    // Has to run before `RagdollDirection`, which reads the `HomingTarget` that this may set.
    if (withChain && ChainTarget) SetUpChain(ragdoll, hit);
    SynchRagdoll(wreck);
    // For an explosion, `force` is read as the centre of the blast, not as a push.
    if (explosion) BlowAway(wreck, hit.force);
    else RagdollDirection(wreck, hit);
}

void EnemyBase::Remove() {
    // Keeps it out of `ActiveSquad` for the rest of the frame.
    Destroyed = true;
    Destroy(Object());

    // It lasts to the end of the frame, but must not act again, nor stand in its own wreck's way.
    SetEnabled(false);
    for (const auto& collider : Object().GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
}

void EnemyBase::DestroyHomingTargets() {
    // Immediate, so that no search by tag later in this frame can still find them.
    for (const Ref<SceneObject>& point : HomingTargets) DestroyImmediately(point);
    HomingTargets.clear();
}

void EnemyBase::SetUpChain(EnemyRagdoll& ragdoll, const HitInfo& hit) {
    ragdoll.IsChainTarget = true;
    ragdoll.ChainLevel = ChainLevel;
    // A goal set at placement wins over the search.
    if (ChainLevel <= 0 || HomingTarget != Vector3::Zero) return;

    ragdoll.ExplodeOnCollision = false;
    if (const auto next = hit.player ? FindClosestChainTarget(*hit.player) : nullptr) HomingTarget = next->Position();
}

Ref<SceneObject> EnemyBase::FindClosestChainTarget(const SceneObject& point) const {
    using ExtensionMethods::C_LockOn_Homing;
    return NearestWithTag("HomingTarget", point.Position(), 2 * C_LockOn_Homing.Far.z, [&](const SceneObject& target) {
        // The lock-on volume is judged from the hitter, but the line of sight from this enemy,
        // where the wreck sets off. Its own points are left out, or the nearest might be itself.
        return !target.IsUnder(Object()) && C_LockOn_Homing.Inside(point, target.Position()) &&
               IsInSight(Position(), target);
    });
}

void EnemyBase::DestroySlaves(const HitInfo& hit) const {
    for (const Ref<SceneObject>& follower : CommandsTo) {
        if (follower) follower->Send("OnCommandDestroy", hit);
    }
}

void EnemyBase::SynchRagdoll(SceneObject& part) const {
    // Pairs parts by name. A parent is posed before its children, because moving it afterwards
    // would shift them; a part without a twin just follows its parent.
    if (const auto twin = Object().FindDescendant(part.GetName())) part.SetPose(twin->Position(), twin->Rotation());
    for (int index = 0; index < part.ChildCount(); ++index) SynchRagdoll(part.Child(index));
}

void EnemyBase::RagdollDirection(SceneObject& ragdoll, const HitInfo& hit) const {
    // Speed grows with distance: a goal 8 units off gives 40 units a second, so any goal is about
    // 0.2 seconds away.
    const Vector3 velocity = HomingTarget != Vector3::Zero ? (HomingTarget - ragdoll.Position()) * AimedThrowRate
                                                           : RagdollLaunchDirection(hit.force, LeastLaunch, MostLaunch);
    ApplyVelToRigidbodies(ragdoll, velocity, hit.player ? hit.player->Position() : Position());
}

void EnemyBase::OnCommandDestroy(const HitInfo& hit) {
    // Done at once, so that nobody locks on to it during the delay.
    DestroyHomingTargets();
    StartRoutine(DestroyTimed(hit, Random().Range(ShortestDoom, LongestDoom)));
}

// Takes the hit by value, since a reference could dangle once the routine has been suspended.
Routine EnemyBase::DestroyTimed(HitInfo hit, float delay) {
    co_await Seconds(delay);
    Object().Send("OnExplosion", hit);
}

} // namespace game
