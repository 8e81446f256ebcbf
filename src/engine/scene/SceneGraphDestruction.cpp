/*
 * Destroys objects and components, at once or when their time comes, and frees them later.
 * `SayFarewell` marks an entity as dying and runs its last hooks down the tree; `Remove` then
 * takes it out of the index and expires it. The memory stays until `FreeDestroyed`, so code still
 * running in a destroyed object does not lose its storage. `Dying` stops a second farewell and
 * `IsDestroyed` a second removal.
 */
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TickLists.h"
#include "engine/scene/World.h"

// Destruction has two phases. In the farewell every hook runs, parents first, while all references still hold: a
// carrier can set its passenger down. Only then is anything removed.

namespace engine {
namespace {

/// Farewells may spawn objects, whose farewells may spawn more; this many rounds are followed.
constexpr int MaxFarewellRounds = 8;

} // namespace

void SceneGraph::DestroyLater(Entity& target, float delay) {
    DoomedEntities.push_back({target, Owner.Time.PreciseNow() + Max(delay, 0.0f)});
}

void SceneGraph::DestroyWhatIsDue() {
    const double now = Owner.Time.PreciseNow();
    std::size_t index = 0;
    for (int round = 0; round < MaxFarewellRounds; ++round) {
        // `index` runs on across rounds while `count` is fixed for each, so requests that hooks
        // add are met in the next round. With 3 entries and 2 added by their hooks, round one
        // handles 0 to 2 and round two 3 and 4.
        for (const std::size_t count = DoomedEntities.size(); index < count; ++index) {
            // A copy, because a hook that calls `DestroyLater` may move the vector's storage.
            const Doomed doomed = DoomedEntities[index];
            if (doomed.Target && doomed.Due <= now + 1e-9) DestroyNow(*doomed.Target);
        }
    }
    std::erase_if(DoomedEntities, [](const Doomed& doomed) { return !doomed.Target; });
}

void SceneGraph::DestroyNow(Entity& target) {
    const auto destroy = [&](auto& entity) {
        if (entity.Dying) return;
        SayFarewell(entity);
        Remove(entity);
    };
    if (auto* object = dynamic_cast<SceneObject*>(&target)) destroy(*object);
    else destroy(static_cast<Component&>(target));
}

void SceneGraph::DestroyScene(std::span<SceneObject* const> spared) {
    // Spares every root numbered from the first to the last of the span, which has to be in
    // creation order: 40 and 52 also spare 45. An empty span gives 1 to 0, which no serial fits.
    const std::uint64_t sparedFrom = spared.empty() ? 1 : spared.front()->Serial;
    const std::uint64_t sparedTo = spared.empty() ? 0 : spared.back()->Serial;
    for (int round = 0; round < MaxFarewellRounds; ++round) {
        std::vector<SceneObject*> roots;
        for (auto& [serial, object] : Objects) {
            const bool stays = object->Survives || (serial >= sparedFrom && serial <= sparedTo);
            if (!object->ParentObject && !object->Dying && !stays) roots.push_back(object.get());
        }
        if (roots.empty()) return;
        for (SceneObject* root : roots) SayFarewell(*root);

        // Newest first, so that the index's lists shrink from their ends.
        for (auto root = roots.rbegin(); root != roots.rend(); ++root) Remove(**root);
    }
}

void SceneGraph::SayFarewell(SceneObject& object) {
    if (std::exchange(object.Dying, true)) return;
    for (std::size_t index = 0; index < object.OwnComponents.size(); ++index) SayFarewell(*object.OwnComponents[index]);

    const std::size_t first = Leaving.size(), end = first + object.ChildObjects.size();
    Leaving.insert(Leaving.end(), object.ChildObjects.begin(), object.ChildObjects.end());
    for (std::size_t index = first; index < end; ++index) {
        SceneObject& child = *Leaving[index];
        // A hook may have moved the child to another parent, and then it lives on.
        if (!child.IsDestroyed() && child.ParentObject == &object) SayFarewell(child);
    }
    Leaving.resize(first);
}

void SceneGraph::SayFarewell(Component& component) {
    if (std::exchange(component.Dying, true)) return;
    // With `Dying` set this runs `OnDisabled` and `OnLeaveWorld` where they are due, ahead of
    // `OnDestroyed`.
    Refresh(component);
    if (!component.Created) return;
    Guarded(component, "OnDestroyed", [&] {
        const Nesting level = Nest();
        component.OnDestroyed();
    });
}

void SceneGraph::Remove(SceneObject& object) {
    if (object.IsDestroyed()) return;
    // Does nothing if the farewell has begun already; a child attached since then gets its own
    // when it is removed below. Each child removed takes itself off the list, which ends the loop.
    SayFarewell(object);
    while (!object.ChildObjects.empty()) Remove(*object.ChildObjects.back());
    for (std::size_t index = 0; index < object.OwnComponents.size(); ++index) Remove(*object.OwnComponents[index]);
    if (object.IsDestroyed()) return; // one of those farewells destroyed an ancestor, and this object with it

    if (std::exchange(object.ActiveInHierarchy, false)) Index.Remove(object);
    if (object.ParentObject) {
        // Code that is still running in the object may ask where it is.
        object.Local = object.Placement().At;
        std::erase(std::exchange(object.ParentObject, nullptr)->ChildObjects, &object);
    }
    object.Expire();
    DestroyedObjects.push_back(&object);
}

void SceneGraph::Remove(Component& component) {
    SayFarewell(component);
    if (component.IsDestroyed()) return;
    Index.Remove(component);
    component.Expire();
    if (!component.Holder->Dying) Bereaved.push_back(component.Holder);
}

void SceneGraph::FreeDestroyed() {
    if (Bereaved.empty() && DestroyedObjects.empty()) return;
    Owner.Ticks().Sweep();
    // Goes before the objects are erased, as a holder may itself have been destroyed after it lost
    // the component.
    for (SceneObject* object : Bereaved) {
        std::erase_if(object->OwnComponents, [](const auto& component) { return component->IsDestroyed(); });
    }
    for (const SceneObject* object : DestroyedObjects) Objects.erase(object->CreationIndex());
    Bereaved.clear();
    DestroyedObjects.clear();
}

} // namespace engine
