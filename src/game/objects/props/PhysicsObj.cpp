/*
 * Decides what hits, blasts, hard contacts and throws do to a prop, and carries it while it is
 * ridden. All damage meets in TakeHit, which either launches the prop or hands it to Break. Break
 * spawns the pieces, sets off the blast if the type has one, pays the score and destroys the
 * object. Destroyed and IsUpheave shut TakeHit, so a prop breaks once at most, and not during a
 * ride.
 */
#include "game/objects/props/PhysicsObj.h"

#include "engine/Physics.h"
#include "engine/render/Renderer.h"
#include "game/objects/props/BrokenObj.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float SlowestBreakingThrow = 5; ///< units per second

} // namespace

ENGINE_REGISTER(PhysicsObj);

void PhysicsObj::Register(ClassTable<PhysicsObj>& table) {
    table.Base<LooseProp>();
    table.Field("Score", &PhysicsObj::Score);
    table.Field("brokenPrefab", &PhysicsObj::brokenPrefab);
    table.Field("layerMask", &PhysicsObj::layerMask);
    table.Field("objectType", &PhysicsObj::objectType);
    table.Field("UseHealth", &PhysicsObj::UseHealth);
    table.Field("Health", &PhysicsObj::Health);
    table.Field("DestroyOnCollision", &PhysicsObj::DestroyOnCollision);
    table.Field("SpeedToDestroy", &PhysicsObj::SpeedToDestroy);
    table.ReadOnly("HP", &PhysicsObj::HP);
    table.ReadOnly("IsUpheave", &PhysicsObj::IsUpheave);
    table.ReadOnly("Destroyed", &PhysicsObj::Destroyed);
    table.Method("OnEventSignal", &PhysicsObj::OnEventSignal);
    table.Method("OnUpheave", &PhysicsObj::OnUpheave);
    table.Method("OnUpheaveRelease", &PhysicsObj::OnUpheaveRelease);
}

void PhysicsObj::FrameTick() {
    if (Renderer) OnPsiFX(*Renderer, IsPsychokinesis || IsUpheave);
}

void PhysicsObj::OnContactEnter(const Contact& contact) {
    if (DestroyOnCollision && Length(contact.RelativeVelocity) > SpeedToDestroy) OnHit({Object(), {}, 1});
    TakeRam(contact.OtherObject());
    if (PsychoThrown) StrikeInFlight(contact.OtherObject());
}

/// One that cannot break goes on striking until it is grabbed again.
void PhysicsObj::StrikeInFlight(SceneObject& other) {
    const HitInfo hit = ThrowHit();
    if (brokenPrefab) {
        // For a breakable prop the first contact ends the throw, whatever its speed. At 5 units
        // per second or less nothing more happens; above that the prop takes the hit itself and
        // then passes it on.
        PsychoThrown = false;
        if (Length(hit.force) <= SlowestBreakingThrow) return;
        OnHit(hit);
    }
    other.Send("OnHit", hit);
}

void PhysicsObj::OnEventSignal() {
    if (brokenPrefab) OnHit({Object(), {}, 1});
}

void PhysicsObj::TakeHit(Ref<SceneObject> culprit, const HitInfo& hit) {
    // Explosive props can reach one another. A neighbour set off by this one may send its blast
    // back before this object is gone, and the Destroyed check ends that loop.
    if (Destroyed || IsUpheave) return;
    // Hits are counted only if the prop can break and uses health. With a Health of 2, the first
    // two hits bring HP to 1 and 2 and launch it, and the third brings it to 3 and breaks it.
    if (!brokenPrefab || (UseHealth && ++HP <= Health)) Launch(*RigidBody, hit);
    else Break(culprit, hit);
}

void PhysicsObj::Break(Ref<SceneObject> culprit, const HitInfo& hit) {
    // Has to be set before OnExplode, which can lead back to TakeHit through other props.
    Destroyed = true;
    const auto pieces = SpawnPieces(brokenPrefab, Object());
    if (objectType == Type::Physics) {
        BrokenObj::Knock(*pieces, hit);
    } else {
        // From here on the force means the centre of the blast, no longer the push of the hit that
        // caused it.
        const HitInfo blast{culprit, Position(), hit.damage};
        BrokenObj::Blow(*pieces, blast);
        OnExplode(blast);
    }

    const auto player = GetPlayer(culprit);
    // The culprit may be another object, such as this prop after a hard contact, and then no score
    // is paid. The player is tested first, so the tag is read only when one was found.
    if (Score != 0 && player && culprit->Tag() == "Player") player->AddScore(Score);
    Destroy(Object());
}

void PhysicsObj::OnExplode(const HitInfo& blast) const {
    for (const Ref<Collider>& reached : OverlapSphere(Position(), BlastRadius, layerMask, TriggerQuery::Ignore)) {
        // The sphere also finds this prop's own collider, which has to be left out.
        if (!reached || &reached->Object() == &Object()) continue;
        if (objectType == Type::Explosive) reached->Object().Send("OnExplosion", blast);
        else reached->Object().Send("OnFlash");
    }
}

// PlayerTransform outlasts a hold or a ride, so the parent is checked: someone who merely threw
// the prop keeps their own place in the scene.
void PhysicsObj::OnDestroyed() {
    // Its rider goes on without it.
    if (PlayerTransform && PlayerTransform->Parent() == &Object()) PlayerTransform->SetParent(nullptr);
}

void PhysicsObj::OnUpheave(const HitInfo& ride) {
    IsUpheave = true;
    PlayerTransform = ride.player;
    RigidBody->SetKinematic(false);
    // With gravity off and the rotation frozen, the prop moves level at exactly the velocity of
    // the ride until the next step renews it.
    RigidBody->SetUseGravity(false);
    RigidBody->SetVelocity(ride.force);
    RigidBody->FreezeRotation(Axes::All);
}

void PhysicsObj::OnUpheaveRelease() {
    IsUpheave = false;
    RigidBody->SetUseGravity(true);
    // Both kinds of constraint are cleared, although the ride itself froze just the rotation.
    RigidBody->FreezePosition(Axes::None);
    RigidBody->FreezeRotation(Axes::None);
}

} // namespace game
