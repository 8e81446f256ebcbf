/*
 * Sets the pieces of a broken object in motion and clears them away. Whoever spawns the pieces
 * calls Knock or Blow, which put the force into the form the template expects and send "OnCreate".
 * OnCreate then either launches the pieces one by one or, for an explosive template, pushes the
 * bodies around it. OnStarted separately sets the lifetime and any ignored collisions.
 */
#include "game/objects/props/BrokenObj.h"

#include "engine/Physics.h"
#include "game/objects/props/Pushes.h"

namespace game {
namespace {

constexpr float Lifetime = 10;      ///< seconds
constexpr float FastestTumble = 90; ///< radians per second
constexpr float BlowStrength = 50;  ///< units per second at the centre
constexpr float BlowFalloff = 20;   ///< the distance at which that would have faded to nothing

bool IsExplosive(const SceneObject& pieces) {
    const auto broken = pieces.GetComponent<BrokenObj>();
    return broken && broken->Explosive;
}

// Colliders often sit on a child of the body. The search goes one parent up and no further, so a
// deeper collider yields null.
Ref<RigidBody> BodyAtOrJustAbove(const SceneObject& object) {
    if (const auto body = object.GetComponent<RigidBody>()) return body;
    return object.Parent() ? object.Parent()->GetComponent<RigidBody>() : nullptr;
}

} // namespace

ENGINE_REGISTER(BrokenObj);

void BrokenObj::Register(ClassTable<BrokenObj>& table) {
    table.Field("ForceMultiplier", &BrokenObj::ForceMultiplier);
    table.Field("m_Pieces", &BrokenObj::m_Pieces);
    table.Field("m_PieceParent", &BrokenObj::m_PieceParent);
    table.Field("Explosive", &BrokenObj::Explosive);
    table.Field("LayerMask", &BrokenObj::LayerMask);
    table.Field("IgnoreColOnStart", &BrokenObj::IgnoreColOnStart);
    table.Field("IgnoreRadius", &BrokenObj::IgnoreRadius);
    table.Field("IgnoreLayers", &BrokenObj::IgnoreLayers);
    table.Method("OnCreate", &BrokenObj::OnCreate);
}

void BrokenObj::Knock(SceneObject& pieces, const HitInfo& hit) {
    // A hit carries a push, which an explosive template would misread as a point in the world. It
    // gets the position of the pieces as its centre instead.
    pieces.Send("OnCreate", IsExplosive(pieces) ? HitInfo{hit.player, pieces.Position(), hit.damage} : hit);
}

void BrokenObj::Blow(SceneObject& pieces, const HitInfo& blast, Receiver receiver) {
    // The reverse case: an explosive template takes the centre as it is, while for plain pieces it
    // is turned into a push that suits their position.
    pieces.Send("OnCreate", IsExplosive(pieces) ? blast : BlastAsHit(blast, pieces.Position()), receiver);
}

void BrokenObj::OnStarted() {
    Destroy(Object(), Lifetime);
    if (!IgnoreColOnStart) return;
    const auto own = Object().GetComponentsInChildren<Collider>();
    for (const Ref<Collider>& nearby : OverlapSphere(Position(), IgnoreRadius, IgnoreLayers)) {
        for (const Ref<Collider>& piece : own) {
            // The sphere can also find the pieces' own colliders. A collider is not paired with
            // itself, but two different pieces found this way do stop colliding with each other.
            if (piece != nearby) engine::IgnoreCollision(*piece, *nearby);
        }
    }
}

List<Ref<RigidBody>> BrokenObj::AffectedPieces() const {
    return m_Pieces.empty() && m_PieceParent ? m_PieceParent->GetComponentsInChildren<RigidBody>() : m_Pieces;
}

void BrokenObj::OnCreate(const HitInfo& hit) {
    // An explosive template does not go through its list of pieces. They move only if LayerMask
    // lets the sphere find them.
    if (Explosive) return BlowSurroundings(hit.force);

    // With no hitter to fly from, the pieces fly apart.
    const HitInfo scatter{hit.player ? hit.player : Ref<SceneObject>(Object()), hit.force, hit.damage};
    for (const Ref<RigidBody>& piece : AffectedPieces()) {
        if (!piece) continue;
        // Set before the launch, so that the limit already holds for any spin the push gives.
        piece->MaxAngularVelocity = FastestTumble;
        Launch(*piece, scatter, ForceMultiplier);
    }
}

void BrokenObj::BlowSurroundings(Vector3 centre) const {
    // The sphere lies around this object, while the push spreads from `centre`. The two can differ
    // when the pieces come from another object's blast.
    for (const Ref<Collider>& reached : OverlapSphere(Position(), BlastRadius, LayerMask)) {
        const auto body = BodyAtOrJustAbove(reached->Object());
        // Scenery without a body is passed over. For the rest VelocityChange leaves mass out, so a
        // ForceMultiplier of 2 means 100 units per second at the centre for light and heavy bodies
        // alike.
        if (body)
            body->AddExplosionForce(ForceMultiplier * BlowStrength, centre, BlowFalloff, 0, ForceMode::VelocityChange);
    }
}

} // namespace game
