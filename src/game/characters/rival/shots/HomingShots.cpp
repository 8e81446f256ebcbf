/*
 * Flies three kinds of homing shot through one shared physics step. HomingShot::PhysicsTick lets
 * the subclass steer, moves the shot ahead by Travel(), then bursts it on age, a lost target or a
 * touch. The subclasses supply the steering, pace and attack: SmashBall looks for its target anew
 * each step, while HomingLaser and FireBall use ClosestTarget as it was set.
 */
#include "game/characters/rival/shots/HomingShots.h"

#include "engine/physics/RigidBody.h"
#include "game/characters/rival/ironel/IronelTuning.h"
#include "game/effects/SpawnEffect.h"

namespace game {
namespace {

using namespace XJVLua::Ironel_Lua;

// The rate times StepLength is the share of the turn made in one step, clamped to 1. With a step
// of 0.02 seconds the ball would turn 0.3 of the way.
constexpr float BallTurnRate = 15, LaserTurnRate = 10; ///< a second
constexpr float BallRadius = 0.3f, RobotShotRadius = 0.5f;

} // namespace

ENGINE_REGISTER(HomingShot);
ENGINE_REGISTER(SmashBall);
ENGINE_REGISTER(HomingLaser);
ENGINE_REGISTER(FireBall);

void HomingShot::Register(ClassTable<HomingShot>& table) {
    table.Base<AttackBase>();
    table.Field("ExplosionFX", &HomingShot::ExplosionFX);
    table.Field("ClosestTarget", &HomingShot::ClosestTarget);
    table.ReadOnly("StartTime", &HomingShot::StartTime);
}

void SmashBall::Register(ClassTable<SmashBall>& table) {
    table.Base<HomingShot>();
    table.Field("Speed", &SmashBall::Speed);
}

void HomingLaser::Register(ClassTable<HomingLaser>& table) { table.Base<HomingShot>(); }
void FireBall::Register(ClassTable<FireBall>& table) { table.Base<HomingShot>(); }

void HomingShot::OnStarted() { StartTime = Now(); }

void HomingShot::PhysicsTick() {
    if (HasExploded) return;
    Steer();
    const Vector3 next = Position() + Forward() * Travel();
    if (const auto body = GetComponent<RigidBody>()) body->MovePosition(next);
    else SetPosition(next);

    // Age first: a shot past its life bursts without a last attack.
    if (Since(StartTime) > Lifetime || HasLostTarget() || Strike()) Explode();
}

bool HomingShot::IsEnemyTarget() const { return ClosestTarget && ClosestTarget->GetLayer() == Layer("Enemy"); }

void HomingShot::TurnToTarget(float share) {
    const Vector3 toTarget = ClosestTarget->Position() - Position();
    // At zero distance there is no direction to look in, so the shot keeps its heading. The second
    // test covers a target dead astern, where a share of 0.5 makes the blend cancel to zero.
    if (toTarget == Vector3::Zero) return;
    const Vector3 heading = Lerp(Forward(), Normalized(toTarget), share);
    if (heading != Vector3::Zero) SetRotation(LookRotation(heading));
}

void HomingShot::Explode() {
    // PhysicsTick returns at once when this is set, so no later step can burst the shot twice.
    HasExploded = true;
    SpawnEffect(ExplosionFX, Position());
    Destroy(Object());
}

void SmashBall::Steer() {
    ClosestTarget = FindTarget();
    if (IsEnemyTarget()) TurnToTarget(Clamp01(BallTurnRate * StepLength));
}

bool SmashBall::Strike() { return PsychicAttackSphere(Speed, BallRadius); }

void HomingLaser::Steer() {
    if (ClosestTarget) TurnToTarget(Clamp01(LaserTurnRate * StepLength));
}

float HomingLaser::Travel() const { return c_ironel_laser_speed * 0.01f; }

bool HomingLaser::Strike() {
    return AttackSphere(c_ironel_laser_power, c_ironel_laser_damage, "OnHit", RobotShotRadius);
}

void FireBall::Steer() {
    if (IsEnemyTarget()) TurnToTarget(1);
}

float FireBall::Travel() const { return c_ironel_launcher_speed * 0.01f; }

bool FireBall::Strike() {
    return AttackSphere(c_ironel_launcher_power, c_ironel_launcher_damage, "OnHit", RobotShotRadius);
}

} // namespace game
