/*
 * Holds a stunned enemy at a moving point, then throws or drops it. OnPsychokinesis enters
 * StateCaught, which steers the body in each step until OnPsychoThrow or OnReleasePsycho clears
 * IsPsychokinesis. StrikeOtherEnemies gives the enemies that this one touches a fatal hit that
 * carries its own velocity.
 */
#include "game/enemies/EnemyBase.h"

#include "engine/Physics.h"

namespace game {
namespace {

constexpr int CaughtAnimation = 20;
constexpr float HoldTurnRate = 5; ///< per second
constexpr float LongestThrow = 3; ///< seconds
constexpr float StrikeRadius = 0.5f;

} // namespace

void EnemyBase::OnPsychokinesis(Ref<SceneObject> holdPoint) {
    if (!Stuned || !holdPoint) return;
    // The exchange lets only the first call change the state; a further call while it is held just
    // renews the hold point and the target.
    if (!std::exchange(IsPsychokinesis, true)) StateMachine->ChangeState(STATE(*this, StateCaught));
    PlayerPos = holdPoint;
    Target = PlayerTransform = holdPoint->Root();
    DestroyHomingTargets();
}

void EnemyBase::StateCaughtStart() {
    Animation = CaughtAnimation;
    _Rigidbody->SetUseGravity(false);
    _Rigidbody->SetKinematic(false);
    Destroy(std::exchange(ParalysisEffect, nullptr));
}

void EnemyBase::StateCaught() {
    if (!IsPsychokinesis) return;
    if (!PlayerTransform || !PlayerPos) {
        // The holder can vanish in mid-hold, so a new target is looked up by tag before the enemy
        // is let go.
        Target = FindWithTag("Player");
        return OnReleasePsycho();
    }
    _Rigidbody->SetVelocity(HoldVelocity(*PlayerPos));
    Mesh->SetRotation(Lerp(Mesh->Rotation(), PlayerPos->Rotation(), StepLength * HoldTurnRate));
}

void EnemyBase::OnPsychoThrow(Vector3 push) {
    IsPsychokinesis = false;
    PsychoThrown = true;
    Object().SetParent(nullptr);
    Invoke("AutoDestroy", LongestThrow);
    _Rigidbody->SetUseGravity(true);
    _Rigidbody->AddForce(push, ForceMode::VelocityChange);
}

void EnemyBase::OnReleasePsycho() {
    IsPsychokinesis = false;
    HitSelf(Vector3::Zero);
    PlayerPos = nullptr;
}

void EnemyBase::StrikeOtherEnemies() {
    for (const Ref<Collider>& other : OverlapSphere(Position(), StrikeRadius, {"Enemy"})) {
        // The sphere also finds this enemy's own colliders, and without the check it would strike
        // itself.
        if (!other || other->Object().IsUnder(Object())) continue;
        other->Object().Send("OnHit", HitInfo{PlayerTransform, _Rigidbody->Velocity(), HitInfo::FatalDamage});
        AutoDestroy();
    }
}

} // namespace game
