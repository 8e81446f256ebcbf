/*
 * Keeps the object tree consistent through changes of name, parent, activity and components, and
 * searches it. Parent and child point at each other, so SetParent edits both sides. Announce tells
 * one object's components of a change and AnnounceBelow those of the whole subtree, while activity
 * and the index of active objects are left to SceneGraph.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

void SceneObject::SetName(Name name) {
    // An active object leaves the index under its old name and returns under the new one, so the
    // removal must come before the assignment.
    if (ActiveInHierarchy) Graph.Index.Remove(*this);
    ObjectName = name;
    if (ActiveInHierarchy) Graph.Index.Add(*this);
}

void SceneObject::SetTag(Name tag) {
    if (tag == ObjectTag) return;
    if (ActiveInHierarchy) Graph.Index.Remove(*this);
    ObjectTag = tag;
    if (ActiveInHierarchy) Graph.Index.Add(*this);
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(ObjectLayer, layer) != layer) Announce(ObjectChange::Layer);
}

std::string SceneObject::Path() const {
    return ParentObject ? ParentObject->Path() + '/' + ObjectName.Text() : ObjectName.Text();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(ActiveSelf, active) != active) Graph.UpdateActivity(*this);
}

SceneObject& SceneObject::Root() { return ParentObject ? ParentObject->Root() : *this; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (Dying || parent == ParentObject) return;
    // IsUnder counts the object itself. A cycle would send Root, Path and IsUnder into endless
    // recursion.
    if (parent && parent->IsUnder(*this)) throw Error(Format("'{}' cannot be put below itself", Path()));

    // A copy, since the cache is overwritten when the pose is next read under the new parent. The
    // read also leaves AllKnowOfMove false, without which MarkMoved would return early.
    const WorldPlacement before = Placement();
    if (ParentObject) std::erase(ParentObject->ChildObjects, this);
    ParentObject = parent.Get();
    if (ParentObject) ParentObject->ChildObjects.push_back(this);

    if (keep == Keep::WorldPose) {
        // World scale 6 under a parent of world scale 2 becomes an own scale of 3.
        OwnScale = parent ? Unscaled(before.Scale, parent->WorldScale()) : before.Scale;
        SetPose(before.At.Position, before.At.Rotation);
    }
    // Needed even after SetPose, which marks nothing when the local numbers happen to stay the
    // same although the parent differs.
    MarkMoved();
    AnnounceBelow(ObjectChange::Reparented);
    Graph.UpdateActivity(*this);
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) ThrowOutOfRange(index, ChildObjects.size());
    return *ChildObjects[index];
}

List<Ref<SceneObject>> SceneObject::Children() const { return {ChildObjects.begin(), ChildObjects.end()}; }

int SceneObject::SiblingIndex() const {
    if (!ParentObject) return 0;
    const auto& siblings = ParentObject->ChildObjects;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!ParentObject) return;
    auto& siblings = ParentObject->ChildObjects;
    std::erase(siblings, this);
    // The object is already out of the list, so with three siblings in all, index 5 is clamped to
    // 2, the last place.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : ChildObjects) {
        if (child->ObjectName.Text() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // If the first "Arm" has no "Hand", the search goes on to the next child named "Arm".
        if (const auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(Name name) const {
    for (SceneObject* child : ChildObjects) {
        if (child->ObjectName == name) return child;
        if (const auto found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (ParentObject && ParentObject->IsUnder(ancestor));
}

Component& SceneObject::ComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) ThrowOutOfRange(index, OwnComponents.size());
    return *OwnComponents[index];
}

Component& SceneObject::AddComponent(const ClassInfo& type) {
    Component& component = Graph.NewComponent(*this, type);
    if (type.Has(Hook::ContactStay) || type.Has(Hook::VolumeStay)) AnnounceBelow(ObjectChange::StayListener);
    Graph.Awaken(component);
    return component;
}

Component* SceneObject::FindComponent(const ClassInfo& type) const {
    for (const auto& component : OwnComponents) {
        if (component->Class().IsA(type) && !component->IsDestroyed()) return component.get();
    }
    return nullptr;
}

Component* SceneObject::FindAbove(const ClassInfo& type) const {
    Component* found = FindComponent(type);
    return found || !ParentObject ? found : ParentObject->FindAbove(type);
}

Component* SceneObject::FindBelow(const ClassInfo& type, Search search) const {
    if (Component* found = FindComponent(type)) return found;
    for (const SceneObject* child : ChildObjects) {
        // Tests the child's own flag, so a search that starts at an inactive object still goes
        // through its children. A child that is switched off hides its whole subtree.
        if (search == Search::ActiveOnly && !child->ActiveSelf) continue;
        if (Component* found = child->FindBelow(type, search)) return found;
    }
    return nullptr;
}

bool SceneObject::Send(Name method, const Argument& argument, Receiver receiver) {
    const Nesting level = Graph.Nest();
    bool received = false;
    // The count is taken once, so components added by a handler do not get this message. Access
    // goes by index because such an addition may move the list's storage.
    for (std::size_t index = 0, count = ActiveInHierarchy ? OwnComponents.size() : 0; index < count; ++index) {
        Component& component = *OwnComponents[index];
        const MethodInfo* handler = component.IsDestroyed() ? nullptr : component.Class().FindMethod(method);
        if (!handler) continue;
        received = true;
        Guarded(component, method.Text(), [&] { handler->Call(component, argument); });
    }
    if (!received && receiver == Receiver::Required)
        LogError("'{}' has no receiver for the message {}", Path(), method);
    return received;
}

void SceneObject::Announce(ObjectChange change) {
    if (!HasChangeListener) return;
    for (const auto& component : OwnComponents) {
        if (!component->InWorld || !component->Class().Has(Hook::Change)) continue;
        // MarkMoved sets AllKnowOfMove before it announces, so every listener hears of a move.
        // MarkTurned leaves it false, so a mere turn reaches only components with HeedsTurning.
        if (change != ObjectChange::Moved || AllKnowOfMove || component->HeedsTurning)
            component->OnObjectChanged(change);
    }
}

void SceneObject::AnnounceBelow(ObjectChange change) {
    Announce(change);
    for (SceneObject* child : ChildObjects) child->AnnounceBelow(change);
}

} // namespace engine
