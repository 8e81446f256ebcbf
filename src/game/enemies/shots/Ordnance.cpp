/*
 * Keeps the shared life of a shot that can be seized: fired, held, then thrown or dropped, and
 * burst once. The flags and the start time kept here are what the derived physics steps branch on.
 * Derived classes supply the burst itself and extend the psychokinesis handlers, calling these
 * first.
 */
#include "game/enemies/shots/Ordnance.h"

#include "engine/Physics.h"
#include "engine/render/Renderer.h"
#include "game/player/attacks/Strikes.h"

namespace game {
namespace {

constexpr Vector3 HoldOffset{0, -1, -1.625f}; ///< in the hold point's frame
constexpr float HoldStiffness = 24;           ///< speed for each unit of distance from there
constexpr float StrikeRadius = 0.25f;

} // namespace

ENGINE_REGISTER(Ordnance);

void Ordnance::Register(ClassTable<Ordnance>& table) {
    table.Base<PsiObject>();
    table.Field("RigidBody", &Ordnance::RigidBody);
    table.Field("Renderer", &Ordnance::Renderer);
    table.Field("Player", &Ordnance::Player);
    table.Method("OnPsychokinesis", &Ordnance::OnPsychokinesis);
    table.Method("OnPsychoThrow", &Ordnance::OnPsychoThrow);
    table.Method("OnReleasePsycho", &Ordnance::OnReleasePsycho);
}

void Ordnance::FrameTick() {
    if (Renderer) OnPsiFX(*Renderer, IsPsychokinesis);
}

void Ordnance::Explode() {
    // The flag is set before the burst is made, so later calls, from another contact or a running
    // fuse, return here.
    if (std::exchange(Exploded, true)) return;
    Destroy(Object());
    SpawnBurst();
}

void Ordnance::OnPsychokinesis(Ref<SceneObject> holdPoint) {
    // Kept apart from the hold point because it outlasts a drop or a throw, and names who struck
    // the enemies hit later.
    PlayerTransform = holdPoint->Root();
    PlayerPos = holdPoint;
    IsPsychokinesis = true;
}

void Ordnance::OnPsychoThrow(Vector3) {
    IsPsychokinesis = false;
    PsychoThrown = true;
    // The age counts from the throw: a bomb with a fuse of 3 seconds, seized after 2, has 3 again.
    StartTime = Now();
}

void Ordnance::OnReleasePsycho() {
    IsPsychokinesis = false;
    PlayerPos = nullptr;
    StartTime = Now();
}

bool Ordnance::FollowHolder() {
    if (!PlayerTransform || !PlayerPos) {
        // Virtual, so the derived class makes its own changes for a drop as well.
        OnReleasePsycho();
        return false;
    }
    const Vector3 goal = PlayerPos->Position() + PlayerPos->TransformDirection(HoldOffset);
    // The speed shrinks with the distance: 0.5 units away gives 12 units per second. With a step
    // of 0.02 seconds that closes 48% of the gap; a product of step and stiffness above 1 would
    // overshoot.
    RigidBody->SetVelocity((goal - Position()) * HoldStiffness);
    return true;
}

void Ordnance::Strike(SceneObject& other, Vector3 direction, Vector3 thrownForce) const {
    if (other.GetLayer() == Layer("BreakableObj")) {
        other.Send("OnHit", HitInfo{Player, direction * StrikeSpeed, 0});
    } else if (PsychoThrown && LayerMask{"Enemy", "EnemyTrigger"}.Contains(other.GetLayer())) {
        other.Send("OnHit", HitInfo{PlayerTransform, thrownForce, 1});
    }
}

void Ordnance::StrikeNearbyEnemies(Vector3 force) {
    const Overlaps enemies = OverlapSphere(Position(), StrikeRadius, {"Enemy"});
    if (SendToEach(enemies, "OnHit", HitInfo{PlayerTransform, force, 1})) Explode();
}

} // namespace game
