/*
 * Makes objects and components and moves them between inactive, in the world and running. New
 * entries are numbered and linked first, `Reveal` then sets activity and the index, and `Awaken`
 * or `UpdateActivity` snapshots the components concerned in `Gathered` and runs their hooks.
 * `Refresh` compares what a component should be with its flags `InWorld` and `Running` and calls
 * the hooks for the difference. The flags change before the hook is called, so a hook that comes
 * back here finds its own step done.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Format.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TickLists.h"
#include "engine/scene/World.h"

namespace engine {

// Runs in two passes, so that the references to these objects still hold while components leave.
void SceneGraph::Dissolve() {
    for (auto& [serial, object] : Objects) {
        for (auto& component : object->OwnComponents) {
            if (std::exchange(component->InWorld, false)) component->OnLeaveWorld();
        }
    }
    for (auto& [serial, object] : Objects) {
        for (auto& component : object->OwnComponents) component->Expire();
        object->Expire();
    }
}

SceneObject& SceneGraph::NewObject(Name name, SceneObject* parent) {
    const std::uint64_t serial = ++Creations;
    // Serials only rise, so the end is the right hint, and walking the map goes from oldest to
    // newest.
    SceneObject& object = *Objects.emplace_hint(Objects.end(), serial, new SceneObject(*this, serial))->second;
    object.ObjectName = name;
    object.ObjectTag = Index.Untagged;
    object.ParentObject = parent;
    if (parent) parent->ChildObjects.push_back(&object);
    return object;
}

Component& SceneGraph::NewComponent(SceneObject& object, const ClassInfo& type) {
    if (!type.Create) throw Error(Format("{} is only a base for other classes", type.ClassName));
    if (object.IsDestroyed()) ThrowNone();
    Component& component = *object.OwnComponents.emplace_back(type.Create());
    component.Holder = &object;
    component.Info = &type;
    component.Serial = ++Creations;
    object.HasChangeListener |= type.Has(Hook::Change);
    object.HasRenderListener |= type.Has(Hook::WillRender);
    if (object.ActiveInHierarchy) Index.Add(component);
    return component;
}

void SceneGraph::Reveal(std::span<SceneObject* const> roots) {
    for (SceneObject* root : roots) SetActivity(*root, !root->ParentObject || root->ParentObject->ActiveInHierarchy);

    // Filing the inactive ones and taking them out again leaves the index the room that their activation will need,
    // so that a group which first appears in play allocates nothing there.
    std::vector<SceneObject*> inactive;
    const auto collect = [&inactive](const auto& self, SceneObject& object) -> void {
        if (!object.ActiveInHierarchy) inactive.push_back(&object);
        for (SceneObject* child : object.ChildObjects) self(self, *child);
    };
    for (SceneObject* root : roots) collect(collect, *root);
    const auto file = [this](SceneObject& object, bool add) {
        add ? Index.Add(object) : Index.Remove(object);
        for (auto& component : object.OwnComponents) {
            if (!component->IsDestroyed()) add ? Index.Add(*component) : Index.Remove(*component);
        }
    };
    // Two loops, since adding and removing one by one would make room for one entry only: three
    // inactive objects of one name need a list that has held three.
    for (SceneObject* object : inactive) file(*object, true);
    for (SceneObject* object : inactive) file(*object, false);
}

void SceneGraph::Awaken(std::span<SceneObject* const> roots) {
    const Nesting level = Nest();
    const std::size_t first = Gathered.size();
    for (SceneObject* root : roots) Gather(*root, /*activeOnly=*/true);
    RefreshGathered(first);
}

void SceneGraph::Awaken(Component& component) {
    const Nesting level = Nest();
    Gathered.push_back(&component);
    RefreshGathered(Gathered.size() - 1);
}

void SceneGraph::UpdateActivity(SceneObject& object) {
    const bool parentIsActive = !object.ParentObject || object.ParentObject->ActiveInHierarchy;
    if (object.IsDestroyed() || object.ActiveInHierarchy == (parentIsActive && object.ActiveSelf)) return;
    const Nesting level = Nest();
    SetActivity(object, parentIsActive);
    if (!object.ActiveInHierarchy) Owner.Routines().StopRoutinesOfInactiveObjects();
    const std::size_t first = Gathered.size();
    // After a deactivation the flags are already off, so an active-only walk would find nothing to
    // disable.
    Gather(object, /*activeOnly=*/object.ActiveInHierarchy);
    RefreshGathered(first);
}

void SceneGraph::SetActivity(SceneObject& object, bool parentIsActive) {
    const bool active = parentIsActive && object.ActiveSelf;
    // A child's activity depends on this object's, so where nothing changes here the subtree needs
    // no visit.
    if (object.ActiveInHierarchy == active) return;
    object.ActiveInHierarchy = active;
    active ? Index.Add(object) : Index.Remove(object);
    for (auto& component : object.OwnComponents) {
        if (!component->IsDestroyed()) active ? Index.Add(*component) : Index.Remove(*component);
    }
    for (SceneObject* child : object.ChildObjects) SetActivity(*child, active);
}

void SceneGraph::Gather(SceneObject& object, bool activeOnly) {
    if (activeOnly && !object.ActiveInHierarchy) return;
    for (auto& component : object.OwnComponents) Gathered.push_back(component.get());
    for (SceneObject* child : object.ChildObjects) Gather(*child, activeOnly);
}

void SceneGraph::RefreshGathered(std::size_t first) {
    // Walks started by a hook push their entries above `end` and cut them off again; they may also
    // move the vector's storage, hence indices in place of iterators.
    const std::size_t end = Gathered.size();
    std::sort(Gathered.begin() + static_cast<std::ptrdiff_t>(first), Gathered.end(), RunsBefore);
    // Those that are due enter the world before this walk's first `OnCreated`, so that such a hook
    // finds its neighbours there.
    for (std::size_t index = first; index < end; ++index) EnterIfDue(*Gathered[index]);
    for (std::size_t index = first; index < end; ++index) {
        Component& component = *Gathered[index];
        // Checked at the component's turn, as an earlier hook may have switched its object off.
        // `Created` is set only if the other conditions hold, so a component on an inactive object
        // keeps its `OnCreated` for later; a disabled one on an active object gets it now.
        if (component.Holder->ActiveInHierarchy && !component.Dying && !std::exchange(component.Created, true)) {
            Guarded(component, "OnCreated", [&] { component.OnCreated(); });
        }
        Refresh(component);
    }
    Gathered.resize(first);
}

bool SceneGraph::ShouldRun(const Component& component) const {
    return component.Enabled && component.Holder->ActiveInHierarchy && !component.Dying;
}

void SceneGraph::EnterIfDue(Component& component) {
    if (!ShouldRun(component) || std::exchange(component.InWorld, true)) return;
    Guarded(component, "OnEnterWorld", [&] { component.OnEnterWorld(); });
}

void SceneGraph::Refresh(Component& component) {
    EnterIfDue(component);
    // Until `Created` is set a component may be in the world, but it neither ticks nor gets
    // `OnEnabled`.
    const bool run = ShouldRun(component) && component.Created;
    if (std::exchange(component.Running, run) != run) {
        run ? Owner.Ticks().Add(component) : Owner.Ticks().Remove(component);
        Guarded(component, run ? "OnEnabled" : "OnDisabled", [&] {
            const Nesting level = Nest();
            run ? component.OnEnabled() : component.OnDisabled();
        });
    }
    // Asks again, since `OnDisabled` may have switched the component back on; a component that
    // never entered has nothing to leave.
    if (ShouldRun(component) || !std::exchange(component.InWorld, false)) return;
    Guarded(component, "OnLeaveWorld", [&] { component.OnLeaveWorld(); });
}

} // namespace engine
