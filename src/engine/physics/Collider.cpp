/*
 * Ties a collider's settings and its object's movement to the physics simulation through a fixture
 * that the collider owns. Setters and object changes end in Invalidate, while plain moves are
 * noted separately; both reach the simulation only between OnEnterWorld and OnLeaveWorld, when
 * Home is set. The geometric queries all go through PlacedShape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Contact.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/World.h"

namespace engine {

Collider::Collider() : Simulated(std::make_unique<physics::Fixture>(*this)) {}
// Defined here because the header only declares Fixture, and unique_ptr needs the complete type to
// delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(Trigger, trigger) != trigger) Invalidate();
}

void Collider::SetCenter(Vector3 center) {
    // Throwing before the exchange leaves the old centre in place.
    if (!IsFinite(center)) throw Error("a collider's centre must be finite");
    if (std::exchange(Offset, center) != center) Invalidate();
}

Ref<RigidBody> Collider::AttachedBody() const { return Object().GetComponentInParent<RigidBody>(); }

physics::Shape Collider::PlacedShape() const {
    // Moves and alterations are only noted when they happen, so Refresh must come before Plays and
    // Form are read. A collider that isn't in play builds its shape afresh.
    if (Simulated->Home) Simulated->Home->Fixtures.Refresh();
    if (Simulated->Plays) return Simulated->Form;
    physics::Shape shape = MakeShape(Object().WorldScale(), Trigger);
    shape.Place({Object().TransformPoint(Offset), Rotation()});
    return shape;
}

Bounds Collider::WorldBounds() const { return PlacedShape().WorldBounds(); }
Vector3 Collider::ClosestPoint(Vector3 point) const { return PlacedShape().ClosestPoint(point); }
Vector3 Collider::ClosestPointOnBounds(Vector3 point) const { return WorldBounds().ClosestPoint(point); }

void Collider::OnEnterWorld() {
    // Home must be set first, or Invalidate would have nobody to tell.
    Simulated->Home = &Service<physics::Simulation>();
    Invalidate();
}

void Collider::OnLeaveWorld() {
    // Home is cleared as it is read, so leaving twice removes the fixture once.
    if (Simulated->Home) std::exchange(Simulated->Home, nullptr)->Remove(*Simulated);
}

void Collider::OnObjectChanged(ObjectChange change) {
    if (change != ObjectChange::Moved) Invalidate();
    else if (Simulated->Home) Simulated->Home->Fixtures.NoteMoved(*Simulated);
}

void Collider::Invalidate() {
    // A ball off its object's origin still heeds turning, because its centre swings round.
    HeedsTurning = !IsBall() || Offset != Vector3::Zero; // keeps thousands of spinning pickups out of the step
    if (Simulated->Home) Simulated->Home->Fixtures.NoteAltered(*Simulated);
}

void Collider::Register(ClassTable<Collider>& table) {
    table.Property("Center", &Collider::Center, &Collider::SetCenter);
    table.Property("IsTrigger", &Collider::IsTrigger, &Collider::SetTrigger);
    table.Field("Friction", &Collider::Friction);
    table.Field("Bounciness", &Collider::Bounciness);
}
ENGINE_REGISTER(Collider);

void IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    const auto note = [ignore](Collider& own, Collider& other) {
        auto& ignored = own.Simulated->Ignored;
        // Removing the old entry first keeps a collider from being listed twice, and restores the
        // pair when ignore is false. Entries whose collider is gone are dropped along the way.
        std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry == other; });
        if (ignore) ignored.emplace_back(other);
        own.Invalidate();
    };
    note(first, second);
    note(second, first);
}

void IgnoreCollisions(SceneObject& first, SceneObject& second, bool ignore) {
    const auto others = second.GetComponentsInChildren<Collider>(Search::All);
    for (const auto& own : first.GetComponentsInChildren<Collider>(Search::All)) {
        for (const auto& other : others) IgnoreCollision(*own, *other, ignore);
    }
}

SceneObject& Contact::OtherObject() const {
    // For a collider on a child object, this gives the object that holds the body.
    const Ref<RigidBody> body = Other.AttachedBody();
    return body ? body->Object() : Other.Object();
}

} // namespace engine
