/*
 * Swaps an object for its broken template on the first hit. A hit and an explosion arrive by
 * different names at the same handler, which pays the score, spawns the pieces, may push them,
 * hands them the hit and then removes the object.
 */
#include "game/setpieces/ocean/HqzPhysicsObj.h"

#include "engine/physics/RigidBody.h"
#include "game/core/helpers/ExtensionMethods.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float TowardHitter = 0.75f; ///< how far the pieces' heading turns from the push to away from the hitter

} // namespace

ENGINE_REGISTER(HqzPhysicsObj);

void HqzPhysicsObj::Register(ClassTable<HqzPhysicsObj>& table) {
    table.Field("PhysicsType", &HqzPhysicsObj::PhysicsType);
    table.Field("brokenPrefab", &HqzPhysicsObj::brokenPrefab);
    table.ReadOnly("Destroyed", &HqzPhysicsObj::Destroyed);
    table.Method("OnHit", &HqzPhysicsObj::OnHit);
    table.Method("OnExplosion", &HqzPhysicsObj::OnHit);
}

void HqzPhysicsObj::OnHit(const HitInfo& hit) {
    if (Destroyed || !brokenPrefab) return;
    // Raised before any other step, so that a further hit neither pays nor spawns again.
    Destroyed = true;
    const auto player = hit.player ? hit.player->GetComponent<PlayerBase>() : nullptr;
    if (player && hit.player->Tag() == "Player") player->AddScore(Score, false);

    const auto pieces = Instantiate(brokenPrefab, Position(), Rotation());
    ExtensionMethods::SetBrokenColFix(*pieces, Object());
    if (PhysicsType == PhysType::LaunchForce && hit.player) Launch(*pieces, hit);
    pieces->Send("OnCreate", hit, Receiver::Required);
    Destroy(Object());
}

void HqzPhysicsObj::Launch(SceneObject& pieces, const HitInfo& hit) const {
    const auto body = pieces.GetComponent<RigidBody>();
    if (!body) return;
    const Vector3 push = Normalized(hit.force);
    const Vector3 away = Normalized(body->WorldCenterOfMass() - hit.player->Position());
    // If push and away are 80 degrees apart, the Slerp lies 60 from the push, and adding the push
    // again halves that to 30.
    const Vector3 heading = Normalized(Normalized(Slerp(push, away, TowardHitter)) + push);
    // VelocityChange ignores mass, so the body gains the force's length as speed.
    body->AddForce(heading * Length(hit.force), ForceMode::VelocityChange);
}

} // namespace game
