/*
 * Supplies the parts that squad robots share: passing a commander's orders on, running a charge
 * along the ground, and the stun after a crash. ManageSlaves sends messages to the list that Squad
 * returns, and OnOrderIssue is where a member accepts or ignores one. Run reports a collision to
 * its caller and changes no state itself.
 */
#include "game/enemies/robots/SquadRobot.h"

#include "engine/Physics.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "game/effects/SpawnEffect.h"

namespace game {
namespace {

constexpr float CrashTime = 7.5f;          ///< seconds
constexpr float CrashParalysisHeight = 1.25f;
constexpr float ProbeHeight = 1.25f;
constexpr float ProbeLength = 0.75f;
constexpr float GroundRayLength = 1;

} // namespace

ENGINE_REGISTER(SquadRobot);

void SquadRobot::Register(ClassTable<SquadRobot>& table) {
    table.Base<Enemy>();
    table.Field("GroupID", &SquadRobot::GroupID);
    table.Field("FrontalColLayer", &SquadRobot::FrontalColLayer);
    table.Field("eSeries", &SquadRobot::eSeries);
    table.ReadOnly("TriggerStateSwitch", &SquadRobot::TriggerStateSwitch);
    table.ReadOnly("GroupDestroy", &SquadRobot::GroupDestroy);
    table.ReadOnly("SlaveAction", &SquadRobot::SlaveAction);
    table.ReadOnly("MoveSwitch", &SquadRobot::MoveSwitch);
    table.ReadOnly("DistFromPlayer", &SquadRobot::DistFromPlayer);
    table.ReadOnly("TimeAfterCharge", &SquadRobot::TimeAfterCharge);
    table.Method("SetParameters", &SquadRobot::SetParameters);
    table.Method("OnOrderIssue", &SquadRobot::OnOrderIssue);
    table.Method("StateCrashStunedStart", &SquadRobot::StateCrashStunedStart);
    table.Method("StateCrashStunedEnd", &SquadRobot::StateCrashStunedEnd);
}

void SquadRobot::OnOrderIssue() {
    // A refused order is dropped, not queued, so the member waits for the next one.
    if (IsCommander() || !Target || IsBusy() || Destroyed) return;
    TriggerStateSwitch = true;
    AcknowledgeOrder();
    Enter(STATE(*this, StateFound));
}

void SquadRobot::ManageSlaves(Name method, const HitInfo& hit) {
    if (!IsCommander() || GroupDestroy) return;
    if (method == "Command") {
        for (const Ref<SquadRobot>& member : Squad()) {
            // The group's name narrows an order; the "Destroy" branch below has no such test and
            // reaches other groups too.
            if (member != this && member->GroupID == GroupID && TakesOrders(*member)) member->Object().Send("OnOrderIssue");
        }
    } else if (method == "Destroy") {
        // Raised before the messages go out, so a call that comes back here during the loop
        // returns at once. It also ends further commands.
        GroupDestroy = true;
        for (const Ref<SquadRobot>& member : Squad()) member->Object().Send("OnCommandDestroy", hit);
    }
}

void SquadRobot::Aim(float degrees) {
    TrackPlayer();
    Mesh->SetLocalRotation(SmoothFaceTarget(TargetPosition, Mesh->LocalRotation(), false, degrees, false));
}

bool SquadRobot::Run(float speed) {
    RaycastHit ground;
    // Starts 0.5 above the origin and reaches 0.5 below it. The ground's normal then tilts the run
    // along a slope.
    Raycast(Position() + Up() * (GroundRayLength / 2), -Up(), ground, GroundRayLength);
    _Rigidbody->SetVelocity(SetMoveVel(ProjectOnPlane(Mesh->Forward(), ground.Normal) * speed));

    RaycastHit wall;
    if (!Raycast(Position() + Up() * ProbeHeight, Mesh->Forward(), wall, ProbeLength, FrontalColLayer)) return false;
    const SceneObject& struck = *wall.Object();
    // The robot's own colliders, children included, do not count as a wall.
    return &struck != &Object() && !struck.IsUnder(Object());
}

void SquadRobot::Cry(int index, float volumeScale) const {
    // A series shorter than the index just stays silent.
    if (index < static_cast<int>(eSeries.size())) PlaySound(eSeries[index], volumeScale);
}

void SquadRobot::StateCrashStunedStart() {
    Animate(CrashAnimation());
    StateEnd = Now() + CrashTime;
    // An effect that is still there is kept, so two never overlap.
    if (!ParalysisEffect) {
        ParalysisEffect = SpawnEffect(ParalysisEffectPrefab, Position() + Vector3::Up * CrashParalysisHeight,
                                      Quaternion::Identity, Object());
    }
}

void SquadRobot::StateCrashStuned() {
    EnemyState = "CrashStuned";
    if (Now() > StateEnd) StandBy();
}

void SquadRobot::StateCrashStunedEnd() { Destroy(std::exchange(ParalysisEffect, nullptr)); }

} // namespace game
