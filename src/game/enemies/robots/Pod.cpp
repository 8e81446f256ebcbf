/*
 * Runs one flying drone as a state machine that PhysicsTick advances. An order stores its target
 * or mode and asks Enter for a state; that state steers the body through Follow, fires, and hands
 * back to StateWait when its target is lost or its burst is spent. The timed states share
 * StateTime, so a state that counts from it must stamp it on starting. Hits, the delayed end and
 * the release from psychokinesis all meet in BlowUp, and the Exploded flag that it sets also
 * closes Enter to later orders.
 */
#include "game/enemies/robots/Pod.h"

#include "engine/Physics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/effects/SpawnEffect.h"
#include "game/enemies/shots/LaserBeam.h"

namespace game {
namespace {

constexpr float DeployTime = 1;   ///< seconds that a new pod hangs where it was made
constexpr float LaserDelay = 1;   ///< seconds from the order to the beam
constexpr float BeamReach = 65;
constexpr float LeaveDistance = 30; ///< from its target, at which it gives up
constexpr float VulcanDelay = 1;
constexpr float VulcanInterval = 0.125f;
// Sixteen shots have fifteen gaps of 0.125 s, so the burst spreads over about 1.875 s.
constexpr int VulcanShots = 16;
constexpr float StunTime = 7.5f;
// Follow applies it to the distance still left: with a step of 0.02 s, 8 closes 0.16 of the gap,
// so the pod slows as it nears the slot.
constexpr float SlotRate = 8;   ///< the share of the way to its slot that it makes each second
constexpr float AttackRate = 6; ///< the same, while it fires
constexpr float TurnRate = 25;
constexpr float SpinSpeed = 180; ///< degrees a second
constexpr float LeastDoom = 0.05f;
constexpr float MostDoom = 0.5f;

} // namespace

ENGINE_REGISTER(Pod);

// Strike sends "OnHit" as text, and the End methods have no direct caller in this class, so a
// method and its name here must change together.
void Pod::Register(ClassTable<Pod>& table) {
    table.Base<PsiObject>();
    table.Field("RigidBody", &Pod::RigidBody);
    table.Field("Renderer", &Pod::Renderer);
    table.Field("StateMachine", &Pod::StateMachine);
    table.Field("Mesh", &Pod::Mesh);
    table.Field("BulletMuzzle", &Pod::BulletMuzzle);
    table.Field("HomingTarget", &Pod::HomingTarget);
    table.Field("PodBeamPrefab", &Pod::PodBeamPrefab);
    table.Field("VulcanBulletPrefab", &Pod::VulcanBulletPrefab);
    table.Field("ParalysisEffectPrefab", &Pod::ParalysisEffectPrefab);
    table.Field("BonusObject", &Pod::BonusObject);
    table.Field("ExplosionFX", &Pod::ExplosionFX);
    table.ReadOnly("State", &Pod::State);
    table.ReadOnly("Stuned", &Pod::Stuned);
    table.ReadOnly("IsPsychokinesis", &Pod::IsPsychokinesis);
    table.ReadOnly("AttackCount", &Pod::AttackCount);
    table.ReadOnly("ActivateLaser", &Pod::ActivateLaser);
    table.ReadOnly("IsHeightLaser", &Pod::IsHeightLaser);
    table.Method("ShootLaser", &Pod::ShootLaser);
    table.Method("ShootHomingLaser", &Pod::ShootHomingLaser);
    table.Method("ShootVulcan", &Pod::ShootVulcan);
    table.Method("StopLaser", &Pod::StopLaser);
    table.Method("OnFlash", &Pod::OnFlash);
    table.Method("Destroy", &Pod::Destroy);
    table.Method("OnDestroyPod", &Pod::OnDestroyPod);
    table.Method("OnHit", &Pod::OnHit);
    table.Method("OnExplosion", &Pod::OnExplosion);
    table.Method("OnDeflect", &Pod::OnDeflect);
    table.Method("OnPsychokinesis", &Pod::OnPsychokinesis);
    table.Method("OnPsychoThrow", &Pod::OnPsychoThrow);
    table.Method("OnReleasePsycho", &Pod::OnReleasePsycho);
    table.Method("StateLaserStart", &Pod::StateLaserStart);
    table.Method("StateLaserEnd", &Pod::StateLaserEnd);
    table.Method("StateHomingLaserStart", &Pod::StateHomingLaserStart);
    table.Method("StateHomingLaserEnd", &Pod::StateHomingLaserEnd);
    table.Method("StateVulcanStart", &Pod::StateVulcanStart);
    table.Method("StateVulcanEnd", &Pod::StateVulcanEnd);
    table.Method("StateStunedStart", &Pod::StateStunedStart);
    table.Method("StateStunedEnd", &Pod::StateStunedEnd);
    table.Method("StateCaughtStart", &Pod::StateCaughtStart);
}

void Pod::OnStarted() {
    PodBeam = Instantiate(PodBeamPrefab, Position(), Rotation(), Object())->GetComponent<LaserBeam>();
    // Stamped before the machine starts, because StateDeploy counts its second from here.
    StateTime = Now();
    StateMachine->Initialize(STATE(*this, StateDeploy));
    IsSetUp = true;
}

void Pod::Enter(const StateMachine::PlayerState& state) {
    // An order that comes before the set-up finds the pod still being made.
    if (IsSetUp && !Exploded) StateMachine->ChangeState(state);
}

void Pod::PhysicsTick() { StateMachine->UpdateStateMachine(); }

void Pod::FrameTick() {
    if (Mesh) Mesh->SetLocalRotation(Mesh->LocalRotation() * Euler({0, 0, SpinSpeed * DeltaTime()}));
    if (Renderer) OnPsiFX(*Renderer, IsPsychokinesis);
}

// Closes a share of the remaining gap instead of moving at a fixed speed. The clamp stops a long
// step from carrying the pod past its goal. A pod without a slot keeps its place, though its state
// goes on running.
void Pod::Follow(Vector3 goal, Quaternion rotation, float rate) {
    if (!Pivot) return;
    RigidBody->MovePosition(Lerp(Position(), goal, Clamp01(StepLength * rate)));
    RigidBody->MoveRotation(Slerp(Rotation(), rotation, StepLength * TurnRate));
}

void Pod::ShootLaser(bool toggle) {
    IsHeightLaser = toggle;
    Enter(STATE(*this, StateLaser));
}

void Pod::ShootHomingLaser(Ref<SceneObject> target) {
    HomingLaserTarget = target;
    Enter(STATE(*this, StateHomingLaser));
}

void Pod::ShootVulcan(Ref<SceneObject> target) {
    VulcanTarget = target;
    Enter(STATE(*this, StateVulcan));
}

// StateLaser has no time limit, so it lasts until this order or another change of state. The
// homing laser and the vulcan can also end by themselves.
void Pod::StopLaser() { Enter(STATE(*this, StateWait)); }

void Pod::StateDeploy() {
    State = "Deploy";
    if (Since(StateTime) > DeployTime) Enter(STATE(*this, StateWait));
}

void Pod::StateWait() {
    State = "Wait";
    if (Pivot) Follow(Pivot->Position(), Pivot->Rotation(), SlotRate);
}

// Both laser states begin here. Clearing ActivateLaser makes FireBeam wait out the delay again and
// start the beam's growth afresh.
void Pod::StateLaserStart() {
    StateTime = Now();
    ActivateLaser = false;
}

void Pod::FireBeam() {
    // The delay is tested first, so the exchange runs only once it has passed; from then on it
    // yields true, and Growing is set a single time per order.
    if (Since(StateTime) > LaserDelay && !std::exchange(ActivateLaser, true)) PodBeam->State = LaserBeam::Phase::Growing;
    if (!ActivateLaser) return;
    RaycastHit hit;
    // The beam stops at the first thing struck, or at full reach if the ray meets nothing.
    const Vector3 end = Raycast(Position(), Forward(), hit, BeamReach) ? hit.Point : Position() + Forward() * BeamReach;
    PodBeam->SetPosition(Position());
    PodBeam->UpdateBeam(end);
}

void Pod::StateLaser() {
    State = "Laser";
    FireBeam();
    if (!Pivot) return;
    if (IsHeightLaser) {
        // Flattened so that the beam runs level even if the slot is tilted. A slot that points
        // straight up or down leaves a zero vector, which gives no heading, so the pod keeps its
        // rotation.
        const Vector3 level = Pivot->Forward().WithY(0);
        Follow(Pivot->Position() - Pivot->Forward() * 0.75f - Vector3::Up * 1.25f,
               level == Vector3::Zero ? Rotation() : LookRotation(Normalized(level)), AttackRate);
    } else {
        // Fires straight down from ahead of and above the slot: a slot at (0, 5, 0) facing (0, 0,
        // 1) puts the pod's goal at (0, 6, 1). The slot's forward serves as the up direction,
        // since world up is parallel to the beam.
        Follow(Pivot->Position() + Pivot->Forward() + Pivot->Up(), LookRotation(Vector3::Down, Pivot->Forward()), AttackRate);
    }
}

void Pod::StateLaserEnd() { PodBeam->State = LaserBeam::Phase::Off; }

void Pod::StateHomingLaserStart() { StateLaserStart(); }

void Pod::StateHomingLaser() {
    State = "HomingLaser";
    FireBeam();
    // Must come before the lines below, which read the target's position.
    if (!HomingLaserTarget) return Enter(STATE(*this, StateWait));
    if (Pivot) {
        Follow(Pivot->Position() + Vector3::Down, LookRotation(HomingLaserTarget->Position() - Position()), AttackRate);
    }
    if (Distance(Position(), HomingLaserTarget->Position()) > LeaveDistance) Enter(STATE(*this, StateWait));
}

void Pod::StateHomingLaserEnd() {
    PodBeam->State = LaserBeam::Phase::Off;
    HomingLaserTarget = nullptr;
}

void Pod::StateVulcanStart() {
    StateTime = Now();
    VulcanTimer = Now() + VulcanDelay;
    AttackCount = 0;
}

void Pod::StateVulcan() {
    State = "Vulcan";
    if (!VulcanTarget) return Enter(STATE(*this, StateWait));
    const Vector3 aim = VulcanTarget->Position() + VulcanTarget->Up() * 0.5f;
    // Shot n, counted from 0, is due n * 0.125 s after VulcanTimer: the first just past 1 s, the
    // last just past 2.875 s. At most one leaves per step, so a late burst catches up one bullet
    // at a time.
    if (AttackCount < VulcanShots && Now() > VulcanTimer + static_cast<float>(AttackCount) * VulcanInterval) {
        const auto bullet = Instantiate(VulcanBulletPrefab, BulletMuzzle->Position(), LookRotation(aim - BulletMuzzle->Position()));
        // The bullet starts at the pod's own muzzle and must not collide with the pod.
        IgnoreCollisions(*bullet, Object());
        ++AttackCount;
    }
    if (Pivot) Follow(Pivot->Position() + Pivot->Forward() + Pivot->Up(), LookRotation(aim - Position()), AttackRate);
    if (Distance(Position(), VulcanTarget->Position()) > LeaveDistance || AttackCount >= VulcanShots) {
        Enter(STATE(*this, StateWait));
    }
}

void Pod::StateVulcanEnd() { VulcanTarget = nullptr; }

void Pod::OnFlash() {
    if (Exploded) return;
    if (!ParalysisEffect) ParalysisEffect = SpawnEffect(ParalysisEffectPrefab, Position());
    // The pose that StateStuned holds the pod to, taken anew at each flash.
    LastPosition = Position();
    LastRotation = Rotation();
    if (ParalysisEffect) ParalysisEffect->SetParent(Object());
    if (!IsSetUp) return;
    // A flash during a stun starts it again.
    StateMachine->ChangeState(STATE(*this, StateStuned));
    // Set after the change, so that a StateStunedEnd run by it cannot clear the flag of the new
    // stun.
    Stuned = true;
}

void Pod::StateStunedStart() { StateTime = Now(); }

void Pod::StateStuned() {
    State = "Stuned";
    RigidBody->MovePosition(Lerp(Position(), LastPosition, Clamp01(StepLength * SlotRate)));
    RigidBody->MoveRotation(Slerp(Rotation(), LastRotation, StepLength * TurnRate));
    if (Since(StateTime) <= StunTime) return;
    // Emptied as well as destroyed, so the next flash spawns a new effect. The engine:: prefix is
    // needed because the plain name finds the member Destroy.
    engine::Destroy(std::exchange(ParalysisEffect, nullptr));
    Enter(STATE(*this, StateWait));
}

void Pod::StateStunedEnd() { Stuned = false; }

void Pod::OnContactEnter(const Contact& contact) { Strike(contact.OtherObject()); }

// Pods do not collide, since none is dynamic: the touch of one pod's volume on another's body stands for it.
void Pod::OnVolumeEnter(Collider& other) {
    if (other.IsTrigger()) return;
    if (const auto body = other.AttachedBody()) Strike(body->Object());
}

void Pod::Strike(SceneObject& other) {
    // A stunned pod is a weapon only once someone has deflected it: that Player is passed on as
    // the source of the hit. Touching anything but another pod does nothing.
    if (!Stuned || !Player || &other == &Object() || !other.GetComponent<Pod>()) return;
    other.Send("OnHit", HitInfo{Player, Vector3::Zero, 1}, Receiver::Required);
}

void Pod::OnHit(const HitInfo&) { BlowUp(); }

void Pod::BlowUp() {
    // Two hits in one step must not pay twice.
    if (std::exchange(Exploded, true)) return;
    SpawnEffect(ExplosionFX, Position(), Rotation());
    Instantiate(BonusObject, Position(), Random().Rotation());
    Destroy();
}

void Pod::Destroy() {
    // Set here too, for a direct call from outside BlowUp: the pod then goes without explosion or
    // bonus, and a pending DestroyTimed finds nothing left to do.
    Exploded = true;
    if (PodBeam) engine::Destroy(PodBeam->Object());
    engine::Destroy(Object());
}

void Pod::OnDestroyPod() {
    // Detached first, so that the pod can outlast its parent during the random delay, which
    // staggers the explosions of several pods.
    Object().SetParent(nullptr);
    engine::Destroy(std::exchange(HomingTarget, nullptr));
    StartRoutine(DestroyTimed(Random().Range(LeastDoom, MostDoom)));
}

Routine Pod::DestroyTimed(float delay) {
    co_await Seconds(delay);
    BlowUp();
}

void Pod::OnPsychokinesis(Ref<SceneObject> holdPoint) {
    // Later calls while held only refresh the hold point and do not restart StateCaught.
    if (!IsPsychokinesis && !Exploded) {
        IsPsychokinesis = true;
        Enter(STATE(*this, StateCaught));
    }
    // The hold point itself, which faces its holder from above the head: offset from the holder's root, the pod would
    // be drawn into the ground behind them, and its touch would hurt them on the way.
    PlayerPos = holdPoint;
}

void Pod::StateCaughtStart() {
    // The catch ends a stun early, so its effect and flag go now. The body turns dynamic because
    // StateCaught drives it by velocity.
    engine::Destroy(std::exchange(ParalysisEffect, nullptr));
    Stuned = false;
    RigidBody->SetKinematic(false);
}

void Pod::StateCaught() {
    State = "Caught";
    if (!PlayerPos) return;
    // The speed is 24 times the gap, so a pod 0.5 away moves at 12 and eases in as it arrives. A
    // hold point at (0, 2, 0) facing (0, 0, 1) gives the goal (0, 1, -1.625).
    RigidBody->SetVelocity(
        (PlayerPos->Position() - PlayerPos->Forward() * 1.625f - PlayerPos->Up() - Position()) * 24);
    RigidBody->MoveRotation(Slerp(Rotation(), PlayerPos->Rotation(), StepLength * 5));
}

void Pod::OnReleasePsycho() {
    // A throw arrives here as well, so either way of letting go blows the pod up. One that was not
    // held only forgets its hold point.
    const bool wasHeld = std::exchange(IsPsychokinesis, false);
    PlayerPos = nullptr;
    if (wasHeld) BlowUp();
}

} // namespace game
