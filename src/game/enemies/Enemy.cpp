/*
 * Takes an enemy through set-up, appearance, damage, stun and death, and offers shared moves for
 * following curves and firing shots. OnStarted records the pose, health and path that later steps
 * rely on, then calls Transfer to make the enemy appear; Reset puts it back and switches its
 * object off. Hits, blasts and flashes arrive through methods registered by name and lead to a
 * flinch, a stun or Die. Changes of state made here go through Enter, and Destroyed stops these
 * entry points from acting on a dead enemy. Target may be null, so moves that need a player check
 * it first.
 */
#include "game/enemies/Enemy.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/curves/BezierCurve.h"
#include "game/effects/SpawnEffect.h"
#include "game/enemies/shots/Missile.h"
#include "game/objects/helpers/ReturnTriggerMessage.h"
#include "game/enemies/shots/TimedBomb.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float GaugeSize = 1.25f;

// Flying ahead of the player.
constexpr float LeastTopSpeed = 80;
constexpr float MostTopSpeed = 100;
constexpr float LeastLead = 25; ///< units ahead of the player at which it waits
constexpr float MostLead = 35;
// Full speed is reached after 1 / 0.7, about 1.4 seconds.
constexpr float TakeOffRate = 0.7f; ///< the share of its speed that it gains each second

} // namespace

ENGINE_REGISTER(Enemy);

void Enemy::Register(ClassTable<Enemy>& table) {
    table.Base<EnemyBase>();
    table.Field("Audio", &Enemy::Audio);
    table.Field("ParalysisPoint", &Enemy::ParalysisPoint);
    table.ReadOnly("EnemyState", &Enemy::EnemyState);
    table.Method("Transfer", &Enemy::Transfer);
    table.Method("Reset", &Enemy::Reset);
    table.Method("OnHit", &Enemy::OnHit);
    table.Method("OnExplosion", &Enemy::OnExplosion);
    table.Method("OnFlash", &Enemy::OnFlash);
    table.Method("StateStandStart", &Enemy::StateStandStart);
    table.Method("StateSearchStart", &Enemy::StateSearchStart);
    table.Method("StateFoundStart", &Enemy::StateFoundStart);
    table.Method("StateSeekStart", &Enemy::StateSeekStart);
    table.Method("StateRoamStart", &Enemy::StateRoamStart);
    table.Method("StateFollowPlayerStart", &Enemy::StateFollowPlayerStart);
    table.Method("StateStunedStart", &Enemy::StateStunedStart);
    table.Method("StateStunedEnd", &Enemy::StateStunedEnd);
    table.Method("StateDamageKnockBackStart", &Enemy::StateDamageKnockBackStart);
}

void Enemy::OnStarted() {
    // The weak points of a model report to the enemy that wears it.
    for (const auto& relay : Object().GetComponentsInChildren<ReturnTriggerMessage>(Search::All)) {
        // A relay that already names a receiver keeps it.
        if (!relay->ReturnTo) relay->ReturnTo = Object();
    }
    MaxHealth = CurHealth = EnemyMaxHealth();
    if (!Traits.Hovers) PathSpline = FindPath(AppearPath);
    StartPosition = Position();
    StartRotation = Rotation();
    // Fixed enemies appear where they were placed, the others at DescentOffset above that point.
    AppearPosition = StartPosition + Vector3::Up * (IsFixed ? 0 : DescentOffset());
    BaseStart();
    // Transfer does nothing until this is set, so a call that arrives before set-up is done has no
    // effect; the call below then makes up for it.
    IsSetUp = true;
    Transfer();
}

void Enemy::Transfer() {
    if (!IsSetUp || Destroyed) return;
    // A state that is running must end first, so that nothing that it put out stays behind.
    if (StateMachine->Current().Step) Enter(STATE(*this, StateAsleep));
    Grounded = FoundState = false;
    Appear();
    ShowTeleport();
}

// Before set-up there is nothing to restore, and the object is only switched off.
void Enemy::Reset() {
    if (Destroyed) return;
    if (IsSetUp) {
        Target = nullptr;
        // Shown before the pose is put back, since the effect is placed by the mesh and should
        // mark where the enemy vanishes.
        ShowTeleport();
        Enter(STATE(*this, StateAsleep));
        DropBelongings();
        Restore();
        OnReset();
        Object().SetPose(AppearPosition, StartRotation);
        Mesh->SetLocalRotation(Quaternion::Identity);
    }
    Object().SetActive(false);
}

void Enemy::FrameTick() {
    EnemyBase::FrameTick();
    UpdateGauge(Traits.GaugeOffset, GaugeSize);
}

void Enemy::OnContactEnter(const Contact& contact) {
    EnemyBase::OnContactEnter(contact);
    TrackGroundedBox(contact);
}

// Only a hit that takes health below zero kills at once. With 10 health, a hit of 10 leaves 0 and
// a flinch; the next hit skips the subtraction and goes to Die.
void Enemy::OnHit(const HitInfo& hit) {
    if (Destroyed || IsTooSoon(hit) || BlocksHit(hit)) return;
    CreateHitFX(hit);
    if (CurHealth > 0) {
        CurHealth -= DamageOf(hit);
        HitTimer = 0;
        if (CurHealth >= 0) return Flinch();
    }
    Die(hit, false);
}

// A stunned or held enemy keeps its state, as the knock-back would replace it. The living
// paralysis effect serves as the sign of the stun.
void Enemy::Flinch() {
    if (!ParalysisEffect && !IsPsychokinesis) Enter(STATE(*this, StateDamageKnockBack));
}

// Kills whatever health is left, without the timing and blocking checks of OnHit.
void Enemy::OnExplosion(const HitInfo& hit) {
    if (Destroyed || !Traits.DiesByBlast) return;
    CreateHitFX(hit);
    Die(hit, true);
}

void Enemy::Die(const HitInfo& hit, bool explosion) {
    Remove();
    DropBelongings();
    OnImpact(hit, explosion, Traits.CarriesChain);
    AfterDeath(hit);
}

void Enemy::OnFlash() {
    if (Destroyed || IsPsychokinesis) return;
    Enter(STATE(*this, StateStuned));
    // Set after Enter, so that nothing done while changing state can clear it.
    Stuned = true;
    ShowParalysis();
}

void Enemy::ShowParalysis() {
    // Removes the effect of an earlier flash, so that two do not overlap.
    Destroy(ParalysisEffect);
    if (ParalysisPoint) {
        ParalysisEffect = SpawnEffect(ParalysisEffectPrefab, ParalysisPoint->Position(), Quaternion::Identity,
                                      *ParalysisPoint);
        return;
    }
    const Vector3 place = Position() + Vector3::Up * Traits.ParalysisHeight;
    ParalysisEffect = SpawnEffect(ParalysisEffectPrefab, place, Quaternion::Identity, Object());
}

void Enemy::ShowTeleport() const {
    // The offset turns with the mesh, so the effect stays at the same place on the body whichever
    // way it faces.
    const Vector3 place = Mesh->Position() + Mesh->TransformDirection(Traits.TeleportOffset);
    SpawnEffect(TeleportEffectPrefab, place, StartRotation);
}

void Enemy::PlaySound(const Asset<AudioClip>& clip, float volumeScale) const { Audio->PlayOneShot(clip, volumeScale); }

// An empty name means that no path is wanted and passes silently; a bad one is logged. Curves
// without length are refused because FollowPath divides by the length.
Ref<BezierCurve> Enemy::FindPath(Name name) const {
    if (name.IsEmpty()) return nullptr;
    const auto curve = PlayerBase::GetSpline(name);
    if (curve && curve->Length() > 0) return curve;
    LogWarning("'{}' cannot follow the curve '{}', which is missing or empty", Object().Path(), name);
    return nullptr;
}

// SplineTime is the share of the curve covered, from 0 to 1. At speed 50 on a curve of length 200,
// a StepLength of 0.02 adds 0.005. It needs a PathSpline, and returns true once the end is
// reached.
bool Enemy::FollowPath(float speed) {
    SplineTime += speed / PathSpline->Length() * StepLength;
    Object().SetPose(PathSpline->GetPosition(SplineTime), LookRotation(PathSpline->GetTangent(SplineTime)));
    return SplineTime >= 1;
}

bool Enemy::FlyAheadOfTarget(float startTime, float& speed, bool& ahead) {
    // Without a player to keep ahead of, it flies on at full speed.
    const Vector3 lead = Target ? Position() - Target->Position() : Vector3::Zero;
    ahead = Dot(Forward(), lead) > 0;
    const float topSpeed = Random().Range(LeastTopSpeed, MostTopSpeed);
    // Slows the enemy as its lead grows: 15 units ahead, with a drawn lead of 30 and a top speed
    // of 90, gives 45, and at 30 units it stops. Behind the player it flies at top speed.
    const float easing = Length(lead) / Random().Range(LeastLead, MostLead);
    speed = Lerp(topSpeed, 0, ahead ? easing : 0);
    // The take-off share scales only the movement; the caller's speed holds the value without it.
    return FollowPath(Clamp01(Since(startTime) * TakeOffRate) * speed);
}

// When this returns true the enemy has already been sent to StandBy, so the caller should leave
// its step without touching Target.
bool Enemy::LostTarget() {
    if (Target) return false;
    StandBy();
    return true;
}

SceneObject& Enemy::Shoot(const Asset<Template>& shot, const SceneObject& muzzle, Vector3 point, float spread) {
    Vector3 direction = Normalized(point - muzzle.Position());
    // Each axis is shifted on its own, and only the direction matters afterwards. A spread of 0.1
    // turns the shot by at most about 9 degrees.
    for (float* axis : {&direction.x, &direction.y, &direction.z}) *axis += Random().Range(-spread, spread);
    SceneObject& fired = *Instantiate(shot, muzzle.Position(), LookRotation(direction));
    // The shot starts at the enemy's own muzzle and would otherwise collide with it.
    IgnoreCollisions(fired, Object());
    return fired;
}

SceneObject& Enemy::LaunchMissile(const Asset<Template>& missile, const SceneObject& muzzle, Quaternion facing,
                                  bool homes) {
    SceneObject& fired = *Instantiate(missile, muzzle.Position(), facing);
    // Used unchecked, so the template must carry a Missile. Its Player is null when there is no
    // target.
    const auto flight = fired.GetComponent<Missile>();
    flight->Player = Target;
    if (homes) flight->Owner = Object();
    IgnoreCollisions(fired, Object());
    return fired;
}

SceneObject& Enemy::LaunchBomb(const Asset<Template>& bomb, const SceneObject& launcher, float least, float most) {
    SceneObject& thrown = *Instantiate(bomb, launcher.Position(), Quaternion::Identity);
    thrown.GetComponent<TimedBomb>()->Player = Target;
    IgnoreCollisions(thrown, Object());
    // The throw follows the launcher's forward axis, not the bomb's, which starts unrotated. The
    // template needs both a TimedBomb and a RigidBody.
    thrown.GetComponent<RigidBody>()->AddForce(launcher.Forward() * Random().Range(least, most), ForceMode::Impulse);
    return thrown;
}

} // namespace game
