/*
 * Brings colliders' changes into the bounds tree in batches. A note only puts a fixture on the
 * pending list; a refresh later compares it with its scene object, rebuilds or moves its shape,
 * refits its leaf and lists it as changed. Both lists hold plain pointers while each fixture
 * remembers its own slots, so a fixture has to be removed here before it is destroyed. Searches
 * see the state of the last refresh.
 */
#include "engine/physics/simulation/FixtureIndex.h"

#include "engine/physics/simulation/Body.h"

namespace engine::physics {
namespace {

/// Leaves are this much larger than their fixtures, so that a small move leaves the tree alone.
constexpr float LeafSlack = 0.25f;

// The slot doubles as a mark of membership, so a fixture noted five times between two refreshes is
// updated once.
void Enlist(std::vector<Fixture*>& list, Fixture& fixture, int& slot) {
    if (slot != Fixture::Unlisted) return;
    slot = static_cast<int>(list.size());
    list.push_back(&fixture);
}

// Leaves a null instead of erasing, since erasing would shift later entries away from the slots
// that their fixtures remember. Whoever walks a list has to skip nulls.
void Delist(std::vector<Fixture*>& list, int& slot) {
    if (slot != Fixture::Unlisted) list[std::exchange(slot, Fixture::Unlisted)] = nullptr;
}

unsigned RoleOf(const Collider& collider, const Body* carrier) {
    if (collider.IsTrigger()) return carrier ? Role::CarriedTrigger : Role::LooseTrigger;
    if (!carrier) return Role::Scenery;
    return carrier->IsDynamic() ? Role::Dynamic : Role::Kinematic;
}

/// Whether a shape covers the same space at that pose.
bool StandsAt(const Shape& shape, const Pose& pose) {
    // The comparison is exact, so the smallest turn counts as a move, except for a sphere, which
    // covers the same space however it is turned.
    const Quaternion a = shape.GetPose().Rotation, b = pose.Rotation;
    return shape.GetPose().Position == pose.Position &&
           (shape.IsSphere() || (a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w));
}

} // namespace

void FixtureIndex::NoteMoved(Fixture& fixture) { Enlist(Pending, fixture, fixture.PendingSlot); }

void FixtureIndex::NoteAltered(Fixture& fixture) {
    fixture.NeedsRebuild = true;
    NoteMoved(fixture);
}

void FixtureIndex::Remove(Fixture& fixture) {
    Withdraw(fixture);
    Delist(Pending, fixture.PendingSlot);
    Delist(ChangedFixtures, fixture.ChangedSlot);
}

void FixtureIndex::Refresh() {
    for (Fixture* fixture : Pending) {
        if (!fixture) continue;
        // Without this reset, the next note would take the fixture for listed and be lost.
        fixture->PendingSlot = Fixture::Unlisted;
        Update(*fixture);
    }
    Pending.clear();
}

void FixtureIndex::ForgetChanges() {
    for (Fixture* fixture : ChangedFixtures) {
        if (fixture) fixture->ChangedSlot = Fixture::Unlisted;
    }
    ChangedFixtures.clear();
}

void FixtureIndex::Update(Fixture& fixture) {
    const SceneObject& object = fixture.Owner.Object();
    const Pose pose{object.TransformPoint(fixture.Owner.Center()), object.Rotation()};
    // A shape is made for one scale, so a new scale needs a new shape even if nobody noted an
    // alteration. After a rebuild the fixture is listed as changed even when it ended up with no
    // role.
    if (fixture.NeedsRebuild || object.WorldScale() != fixture.Scale) Rebuild(fixture);
    else if (!fixture.Plays || StandsAt(fixture.Form, pose)) return;

    fixture.Form.Place(pose);
    if (fixture.Plays) FitLeaf(fixture);
    Enlist(ChangedFixtures, fixture, fixture.ChangedSlot);
}

void FixtureIndex::Rebuild(Fixture& fixture) {
    // Leaving the tree first makes `FitLeaf` insert a new leaf, which is how a new layer or role
    // gets into the tree's filter.
    Withdraw(fixture);
    const Collider& collider = fixture.Owner;
    fixture.NeedsRebuild = false;
    fixture.Scale = collider.Object().WorldScale();

    const Ref<RigidBody> body = collider.AttachedBody();
    Body* carrier = body && body->Simulated().IsInWorld() ? &body->Simulated() : nullptr;
    const unsigned role = RoleOf(collider, carrier);
    fixture.Form = collider.MakeShape(fixture.Scale, (role & (Role::Dynamic | Role::Trigger)) != 0);
    // The role is still 0 from `Withdraw`, so an empty shape gets neither a leaf nor a carrier.
    if (fixture.Form.IsEmpty()) return;
    fixture.Plays = role;
    fixture.OnLayer = collider.Object().GetLayer();
    if (carrier) carrier->Attach(fixture);
}

void FixtureIndex::Withdraw(Fixture& fixture) {
    if (fixture.Leaf != Fixture::Unlisted) Tree.Remove(std::exchange(fixture.Leaf, Fixture::Unlisted));
    if (fixture.Carrier) fixture.Carrier->Detach(fixture);
    fixture.Plays = 0;
}

void FixtureIndex::FitLeaf(Fixture& fixture) {
    const Bounds& box = fixture.Form.WorldBounds();
    if (fixture.Leaf != Fixture::Unlisted) {
        // A box from 0 to 1 has a leaf from -0.25 to 1.25: a shift by 0.2 keeps the leaf, one by
        // 0.3 replaces it.
        if (Encloses(Tree.BoxOf(fixture.Leaf), box)) return;
        Tree.Remove(fixture.Leaf);
    }
    fixture.Leaf = Tree.Insert(fixture, Grown(box, LeafSlack), {1u << fixture.OnLayer.Index(), fixture.Plays});
}

} // namespace engine::physics
