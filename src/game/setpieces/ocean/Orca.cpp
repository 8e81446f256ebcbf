/*
 * Drives an orca along a curve and, if a player mounts it, the rider's state with it. The physics
 * tick advances `Progress`, places the orca and, for the rodeo type, runs the gate marks; the
 * rider's state function reads the flags this leaves behind and chooses between sitting, being
 * flung and being dropped. For a rodeo orca `GateIsClosed` decides the outcome: set, it halts at
 * the ram mark and launches the rider; unset, the rider is let go at the drop mark. Reaching the
 * end of the curve destroys the orca.
 */
#include "game/setpieces/ocean/Orca.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/core/curves/BezierCurve.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr float HeadRadius = 4;
constexpr float HeadPush = 20;    ///< units per second, upward from the orca
constexpr float RamPause = 0.05f; ///< seconds between the ram and the fling
constexpr float FlingRate = 2;    ///< of the remaining way to the target, per second
constexpr Vector3 SeatedMesh{0, 0.5f, 0};
constexpr Vector3 FlungMesh{0, 0.25f, 0};

Ref<engine::Renderer> FirstBodyBelow(const SceneObject& object) {
    // The object's own renderer is passed over, so only one below it can be returned; null when
    // there is none.
    for (const Ref<engine::Renderer>& renderer : object.GetComponentsInChildren<engine::Renderer>(Search::All)) {
        if (&renderer->Object() != &object) return renderer;
    }
    return nullptr;
}

void Show(Ref<engine::Renderer> body) {
    if (!body) return;
    body->SetEnabled(true);
    body->Object().SetActive(true);
}

Name SwimTrigger(int type) { return type == Orca::Rodeo ? "Orca Rodeo" : "Orca Swim"; }

} // namespace

ENGINE_REGISTER(Orca);
ENGINE_REGISTER(StartOrca);

void Orca::Register(ClassTable<Orca>& table) {
    table.Base<Gimmick>();
    table.Field("Type", &Orca::Type);
    table.Field("Speed", &Orca::Speed);
    table.Field("Spline", &Orca::Spline);
    table.Field("Animator", &Orca::Animator);
    table.Field("AttackMask", &Orca::AttackMask);
    table.Field("HeadBone", &Orca::HeadBone);
    table.Field("WaterSplashFX", &Orca::WaterSplashFX);
    table.Field("TopPoint", &Orca::TopPoint);
    table.Field("BottomPoint", &Orca::BottomPoint);
    table.Field("SpawnPoints", &Orca::SpawnPoints);
    table.Field("WaterMask", &Orca::WaterMask);
    table.Field("PlayerPoint", &Orca::PlayerPoint);
    table.Field("EventBoxTarget", &Orca::EventBoxTarget);
    table.Field("OrcaVarkoColliderPoint", &Orca::OrcaVarkoColliderPoint);
    table.ReadOnly("Progress", &Orca::Progress);
    table.ReadOnly("GateIsClosed", &Orca::GateIsClosed);
    table.ReadOnly("StartProgress", &Orca::StartProgress);
    table.ReadOnly("OrcaDamaged", &Orca::OrcaDamaged);
    table.ReadOnly("LaunchPlayer", &Orca::LaunchPlayer);
    table.Method("OnEventSignal", &Orca::OnEventSignal);
    table.Method("GateClose", &Orca::GateClose);
    table.Method("SpawnWaterSplash", &Orca::SpawnWaterSplash);
    table.Method("StateOrcaStart", &Orca::StateOrcaStart);
}

bool Orca::Admits(const PlayerBase& player) {
    return !player.IsDead && (player.Is(PlayerBase::Prefab::varko_new) || player.Is(PlayerBase::Prefab::metal_varko));
}

void Orca::OnStarted() {
    const auto spline = FindObject(Format("Stage/Splines/{}", Spline));
    if (spline) OrcaSpline = spline->GetComponent<BezierCurve>();
}

void Orca::OnEventSignal() {
    StartProgress = true;
    if (Animator) Animator->SetTrigger(SwimTrigger(Type));
    if (Type == Hidden) Show(FirstBodyBelow(Object()));
}

void Orca::GateClose() {
    // Moves the orca to the gate mark from wherever it is, so the stretch left up to RamPoint is
    // the same each time: 0.0575 of the curve, or 57.5 units on one of 1000.
    Progress = GatePoint;
    GateIsClosed = true;
    ReturnControlToRider();
}

void Orca::PhysicsTick() {
    PlaceProbes();
    LetGoOfLostRider();
    if (!OrcaSpline || OrcaSpline->Length() <= 0) return;
    if (StartProgress) Swim();
    FollowSpline();
    if (Progress >= 1) {
        // The rider sits in the orca's hierarchy, and would go with it.
        SetRiderFree(true);
        Destroy(Object());
    }
    if (Type == Rodeo) RunGateSequence();
}

void Orca::PlaceProbes() {
    // The rows must keep the order of SpawnPoints and of the table in SpawnWaterSplash. A missing
    // point leaves its probe as it was.
    Vector3* ends[][2]{{&HeadTop, &HeadBottom}, {&TorsoTop, &TorsoBottom}, {&TailTop, &TailBottom}};
    for (int part = 0; part < 3; ++part) {
        const Ref<SceneObject> point = SpawnPoints.OrNone(part);
        if (!point) continue;
        *ends[part][0] = point->Position() + TopPoint;
        *ends[part][1] = point->Position() + BottomPoint;
    }
}

void Orca::Swim() {
    // Speed is divided by the length to give a fraction: 50 units per second on a curve of 1000
    // adds 0.001 in a step of 0.02 seconds.
    Progress += Speed / OrcaSpline->Length() * StepLength;
    if (HeadBone) AttackSphere(HeadBone->Position(), HeadRadius, Up() * HeadPush, 1);
}

void Orca::FollowSpline() {
    // Swim can carry Progress past 1 in its last step, while the curve is asked for no more than
    // its end.
    const float along = Min(Progress, 1.0f);
    SetPosition(OrcaSpline->GetPosition(along, true));
    SetRotation(LookRotation(OrcaSpline->GetTangent(along, true)));
}

void Orca::RunGateSequence() {
    if (GateIsClosed && Progress >= RamPoint) {
        // Stops the orca short of the curve's end, where it would be destroyed with the launch
        // still going.
        Speed = 0;
        // Runs once; restarting the timer each tick would keep RamPause from ever passing.
        if (!OrcaDamaged) {
            LaunchWaitTimer = Now();
            if (Animator) Animator->SetTrigger("Orca Damage");
            OrcaDamaged = true;
        }
        if (Since(LaunchWaitTimer) > RamPause) LaunchPlayer = true;
    }
    if (Progress > GatePoint && !FailedToCloseDoor) PassGatePoint();
}

/// A companion flying along is sent away, and the rider is the one in control again.
void Orca::PassGatePoint() {
    for (const Ref<PlayerBase>& other : FindComponents<PlayerBase>()) {
        if (other && other->PlayerPrefab == PlayerBase::Prefab::pemmo) other->Object().SetActive(false);
    }
    ReturnControlToRider();
    // A latch that limits this to one run: it is set whether the gate was closed or not.
    FailedToCloseDoor = true;
}

void Orca::ReturnControlToRider() const {
    if (!IsRiding()) return;
    PlayerBase& player = Rider();
    player.SetPlayer(player.PlayerNo, EnumName(player.PlayerPrefab));
}

void Orca::SetRiderFree(bool handBack) {
    if (!IsRiding()) return;
    Unseat();
    if (handBack) Rider().SetMachineState("StateAir");
}

bool Orca::AttackSphere(Vector3 position, float radius, Vector3 force, int damage) const {
    const HitInfo hit{Object(), force, damage};
    const auto reached = OverlapSphere(position, radius, AttackMask, TriggerQuery::Include);
    // An object with several colliders in reach gets the message once for each.
    for (const Ref<Collider>& collider : reached) {
        if (collider) collider->Object().Send("OnHit", hit);
    }
    return !reached.IsEmpty();
}

void Orca::SpawnWaterSplash(int part) {
    const Vector3 ends[][2]{{HeadTop, HeadBottom}, {TorsoTop, TorsoBottom}, {TailTop, TailBottom}};
    if (part < 0 || part > 2) return;
    RaycastHit hit;
    // The cast runs from the probe's upper end to its lower one, and the splash appears at the
    // point where it meets WaterMask; no crossing, no splash.
    if (Linecast(ends[part][0], ends[part][1], hit, WaterMask, TriggerQuery::Include)) {
        Instantiate(WaterSplashFX, hit.Point);
    }
}

void Orca::OnVolumeEnter(Collider& other) {
    const auto player = Arrival(other);
    // LaunchPlayer also bars the way, so a rider just flung off cannot mount again.
    if (!player || !Admits(*player) || IsRiding() || LaunchPlayer) return;
    OnEventSignal();
    TakeOver(*player, STATE(*this, StateOrca));
}

void Orca::StateOrcaStart() {
    PlayerBase& player = Rider();
    player.SetState("Orca");
    player.PlayAnimation("Orca_Rodeo", "On Rodeo");
    Seat(PlayerPoint);
    player.Mesh->SetLocalPosition(SeatedMesh);
    if (OrcaVarkoColliderPoint) OrcaVarkoColliderPoint->SetEnabled(false);
}

void Orca::StateOrca() {
    HoldRider("Orca");
    if (LaunchPlayer) Launch();
    else Ride();
    // DropPoint comes before the end of the curve, so with an open gate the rider is normally off
    // before the orca is destroyed.
    if (!GateIsClosed && Progress >= DropPoint) SetRiderFree(true);
}

void Orca::Ride() {
    PlayerBase& player = Rider();
    player.PlayAnimation("Orca Rodeo", "On Rodeo");
    // The pose is set by hand each tick, so physics must not move the body as well.
    player._Rigidbody->SetKinematic(true);
    player._Rigidbody->Continuous = true;
    player.Object().SetPose(PlayerPoint->Position(), PlayerPoint->Rotation());
    player.SetVelocity(Vector3::Zero);
    player.GeneralMeshRotation = player.Rotation();
}

/// Flies head first at the target, until whatever waits there takes the player over.
void Orca::Launch() {
    PlayerBase& player = Rider();
    player.PlayAnimation("Spring Jump", "On Spring");
    Unseat();
    player.GeneralMeshRotation = LookRotation(player.ForwardMeshRotation, player.UpMeshRotation) * Euler(90, 0, 0);
    player.Mesh->SetLocalPosition(FlungMesh);
    player.Mesh->SetLocalRotation(Euler(90, 0, 0));
    if (!EventBoxTarget) return;
    const Vector3 target = EventBoxTarget->Position();
    // At the target itself the difference is zero and gives no direction to look in.
    if (target != player.Position()) player.SetRotation(LookRotation(target - player.Position()));
    // Covers a share of what is left, so the flight slows as it nears: a step of 0.02 seconds
    // takes 4%, and about 13% of the way remains after one second.
    player.Object().SetPosition(Lerp(player.Position(), target, Clamp01(FlingRate * StepLength)));
}

void StartOrca::Register(ClassTable<StartOrca>& table) {
    table.Base<ObjectBase>();
    table.Field("orca", &StartOrca::orca);
    table.Field("orcaAnim", &StartOrca::orcaAnim);
    table.Field("OrcaBody", &StartOrca::OrcaBody);
}

void StartOrca::OnVolumeEnter(Collider& other) {
    const auto player = GetPlayer(other);
    if (!player || !Orca::Admits(*player) || !orca) return;
    // Does the work of OnEventSignal with this object's own animator and body references; nobody
    // is seated by it.
    orca->StartProgress = true;
    if (orcaAnim) orcaAnim->SetTrigger(SwimTrigger(orca->Type));
    if (OrcaBody) OrcaBody->SetEnabled(true);
    if (orca->Type == Orca::Hidden) Show(FirstBodyBelow(Object()));
}

} // namespace game
