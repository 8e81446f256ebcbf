/*
 * Runs the parts of an enemy that lie beneath its own behaviour: set-up, the fixed step, sight,
 * turning, the health bar and the return to an unhurt state. `BaseStart` records how the body and
 * its homing points were placed, and `Restore` puts them back from that record, so it must not run
 * first. In each fixed step the state machine acts, then its choice of `Animation` goes to the
 * animator and `HitTimer` moves on. That timer drives the health bar here and the test for hits
 * that follow too closely.
 */
#include "game/enemies/EnemyBase.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/core/helpers/Helper.h"
#include "game/enemies/GaugeController.h"
#include "game/player/PlayerBase.h"
#include "game/player/attacks/Strikes.h"

namespace game {
namespace {

// Must stay below `LongUnhit` (5), or a freshly restored enemy would show its bar.
constexpr float GaugeStay = 3;      ///< seconds after a hit
constexpr float GaugeShowRate = 10; ///< per second
constexpr float GaugeHideRate = 5;  ///< per second

} // namespace

ENGINE_REGISTER(EnemyBase);

void EnemyBase::Register(ClassTable<EnemyBase>& table) {
    table.Base<PsiObject>();
    table.Field("FindPlayer", &EnemyBase::FindPlayer);
    table.Field("IsFixed", &EnemyBase::IsFixed);
    table.Field("AppearPath", &EnemyBase::AppearPath);
    table.Field("AppearVelocity", &EnemyBase::AppearVelocity);
    table.Field("ActionPath", &EnemyBase::ActionPath);
    table.Field("HomingTarget", &EnemyBase::HomingTarget);
    table.Field("Score", &EnemyBase::Score);
    table.Field("CommandsTo", &EnemyBase::CommandsTo);
    table.Field("StateMachine", &EnemyBase::StateMachine);
    table.Field("_Rigidbody", &EnemyBase::_Rigidbody);
    table.Field("Renderer", &EnemyBase::Renderer);
    table.Field("Animator", &EnemyBase::Animator);
    table.Field("Mesh", &EnemyBase::Mesh);
    table.Field("HomingTargets", &EnemyBase::HomingTargets);
    table.Field("HitEffectPrefab", &EnemyBase::HitEffectPrefab);
    table.Field("TeleportEffectPrefab", &EnemyBase::TeleportEffectPrefab);
    table.Field("ParalysisEffectPrefab", &EnemyBase::ParalysisEffectPrefab);
    table.Field("RagdollPrefab", &EnemyBase::RagdollPrefab);
    table.Field("GroundDot", &EnemyBase::GroundDot);
    table.ReadOnly("TargetPosition", &EnemyBase::TargetPosition);
    table.ReadOnly("HitTimer", &EnemyBase::HitTimer);
    table.ReadOnly("IsPsychokinesis", &EnemyBase::IsPsychokinesis);
    table.ReadOnly("PsychoThrown", &EnemyBase::PsychoThrown);
    table.ReadOnly("ChainTarget", &EnemyBase::ChainTarget);
    table.ReadOnly("ChainLevel", &EnemyBase::ChainLevel);
    table.ReadOnly("Target", &EnemyBase::Target);
    table.ReadOnly("Grounded", &EnemyBase::Grounded);
    table.ReadOnly("Stuned", &EnemyBase::Stuned);
    table.ReadOnly("Animation", &EnemyBase::Animation);
    table.ReadOnly("MaxHealth", &EnemyBase::MaxHealth);
    table.ReadOnly("CurHealth", &EnemyBase::CurHealth);
    table.ReadOnly("Destroyed", &EnemyBase::Destroyed);
    table.Method("SetChainProperties", &EnemyBase::SetChainProperties);
    table.Method("OnCommandDestroy", &EnemyBase::OnCommandDestroy);
    table.Method("AutoDestroy", &EnemyBase::AutoDestroy);
    table.Method("OnPsychokinesis", &EnemyBase::OnPsychokinesis);
    table.Method("OnPsychoThrow", &EnemyBase::OnPsychoThrow);
    table.Method("OnReleasePsycho", &EnemyBase::OnReleasePsycho);
    table.Method("OnPsychoShock", &EnemyBase::OnPsychoShock);
    table.Method("StateCaughtStart", &EnemyBase::StateCaughtStart);
}

void EnemyBase::BaseStart() {
    // Needs `MaxHealth` to be set already. At 0 there is no bar, as it could only ever be full: (0
    // + 1) / (0 + 1). `UpdateGauge` then does nothing.
    if (MaxHealth > 0) GaugeController = CreateGauge(Load<Template>("DefaultPrefabs/UI/EnemyGauge"));
    if (FindPlayer) Target = FindWithTag("Player");

    // Read before anything has held the body, since these are the values that `Restore` writes
    // back.
    FallsByItself = _Rigidbody->UsesGravity();
    MovesAsTold = _Rigidbody->IsKinematic();
    // Keeps the parent and the local place rather than the point, because the points themselves
    // get destroyed. Run this once only: a second pass would add each socket again, and every
    // restore would then make double points.
    for (const Ref<SceneObject>& point : HomingTargets) {
        HomingSockets.push_back({point->Parent(), point->LocalPosition()});
    }
}

void EnemyBase::Restore() {
    CurHealth = MaxHealth;
    // At 5 seconds the bar counts as hidden and the next hit is not too soon.
    HitTimer = LongUnhit;
    GaugeScale = 0;
    // `ChainLevel` keeps its old value, which `OnImpact` does not use while `ChainTarget` is
    // false.
    Stuned = ChainTarget = IsPsychokinesis = PsychoThrown = false;
    Destroy(std::exchange(ParalysisEffect, nullptr));
    // A delayed call still waiting from the last fight would otherwise kill the restored enemy.
    CancelInvoke("AutoDestroy");
    _Rigidbody->SetUseGravity(FallsByItself);
    _Rigidbody->SetKinematic(MovesAsTold);
    RestoreHomingTargets();
}

void EnemyBase::RestoreHomingTargets() {
    // Clears the survivors first, so that restoring twice still leaves one point for each socket.
    // The tag set below is what the search for a chain target looks for.
    DestroyHomingTargets();
    for (const Socket& socket : HomingSockets) {
        const auto point = CreateObject("HomingTarget", socket.Parent);
        point->SetLocalPosition(socket.LocalPosition);
        point->SetLayer("Enemy");
        point->SetTag("HomingTarget");
        HomingTargets.push_back(point);
    }
}

bool EnemyBase::HasClearedStage(const Ref<SceneObject>& object) {
    const auto player = GetPlayer(object);
    return player && player->PlayerGoal;
}

void EnemyBase::PhysicsTick() {
    // A player who has cleared the stage is fought no more, so that the results are not shot at.
    if (Target && HasClearedStage(Target)) Target = nullptr;
    // Comes after the target check, so that states notice the loss in the same step, and before
    // the animator, which thus gets the animation they have just chosen.
    StateMachine->UpdateStateMachine();
    Animator->SetInteger("Animation", Animation);
    if (PsychoThrown) StrikeOtherEnemies();
    HitTimer += StepLength;
}

void EnemyBase::FrameTick() { OnPsiFX(*Renderer, IsPsychokinesis); }

void EnemyBase::OnContactEnter(const Contact&) {
    // A thrown enemy dies at its first contact, whatever it touches.
    if (PsychoThrown) AutoDestroy();
}

void EnemyBase::TrackGroundedBox(const Contact& contact) {
    // Only ever sets the flag; leaving the floor does not clear it. With the default `GroundDot`
    // of 0.75 a slope of 40 degrees counts (cosine 0.77), one of 45 does not (0.71).
    for (const ContactPoint& point : contact.Points) Grounded = Grounded || point.Normal.y > GroundDot;
}

Ref<GaugeController> EnemyBase::CreateGauge(const Asset<Template>& gauge) {
    if (!gauge) return nullptr;
    return Instantiate(gauge, Position(), Rotation(), Object())->GetComponent<game::GaugeController>();
}

void EnemyBase::UpdateGauge(float offset, float scale) {
    if (!GaugeController) return;
    const bool shown = HitTimer <= GaugeStay;
    // Each frame closes a share of the gap, so the bar eases in and out. At 60 frames a second
    // that is 10 / 60, a sixth, while showing and a twelfth while hiding.
    GaugeScale = Lerp(GaugeScale, shown ? scale : 0, DeltaTime() * (shown ? GaugeShowRate : GaugeHideRate));
    GaugeController->Object().SetLocalScale(Vector3::One * GaugeScale);
    GaugeController->SetPosition(Position() + Up() * offset);
    // Both sides add one because an enemy at 0 is still alive. With `MaxHealth` 2 the bar reads
    // 3/3, 2/3, then 1/3 at health 0, and is empty at -1.
    GaugeController->FillAmount = static_cast<float>(CurHealth + 1) / static_cast<float>(MaxHealth + 1);
}

bool EnemyBase::GetTarget(Vector3 forward, float squaredRange) {
    // Range and angle matter only while there is no target; one already held is kept however far
    // it goes.
    if (!Target) Target = FindClosestTarget(forward, squaredRange);
    return static_cast<bool>(Target);
}

Ref<SceneObject> EnemyBase::FindClosestTarget(Vector3 direction, float squaredRange) const {
    return NearestWithTag("Player", Position(), Sqrt(squaredRange), [&](SceneObject& candidate) {
        const auto player = GetPlayer(candidate);
        return player && player->IsVisible && !player->PlayerGoal &&
               Angle(direction, candidate.Position() - Position()) < 90;
    });
}

Quaternion EnemyBase::FaceTarget(Vector3 point, Quaternion rotation, bool inverse, float degrees) {
    return SmoothFaceTarget(point, rotation, inverse, degrees, false);
}

Quaternion EnemyBase::SmoothFaceTarget(Vector3 point, Quaternion rotation, bool inverse, float speed, bool smooth) {
    const Vector3 direction = Normalized(inverse ? Position() - point : point - Position());
    // The direction is brought into the root's frame because `rotation` is local to the mesh's
    // parent.
    ToTargetDir = Helper::MakePlanar(Object().InverseTransformDirection(direction));

    // A point straight above or below lies in no direction, so any facing will do.
    if (ToTargetDir == Vector3::Zero) {
        // Reports the present facing as the one asked for, so that a comparison of the two finds
        // the turn complete.
        ToTargetDir = rotation * Vector3::Forward;
        return rotation;
    }
    const Quaternion goal = LookRotation(ToTargetDir);
    // `speed` has two meanings: a share per second when smooth, but whole degrees for this one
    // call otherwise, which the caller must scale to the step itself.
    return smooth ? Slerp(rotation, goal, StepLength * speed) : RotateTowards(rotation, goal, speed);
}

float EnemyBase::SignedDirection(Vector3 from, Vector3 to) {
    // The arc cosine gives only the size, 0 to pi; the cross product's height gives the side. From
    // forward (0, 0, 1) to right (1, 0, 0) the height is 1, so the result is +1.57.
    return Acos(Dot(Normalized(from), Normalized(to))) * Sign(Cross(from, to).y);
}

// Only works out the velocity; the caller still has to apply it.
Vector3 EnemyBase::SetMoveVel(Vector3 movement) const { return movement.WithY(_Rigidbody->Velocity().y); }

} // namespace game
