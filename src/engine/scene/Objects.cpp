/*
 * Serves the calls that make, find and destroy objects by passing them to the graph of the current
 * world. Instantiating takes a fresh builder through its stages in one go, so that the copy is
 * posed before it has components, and revealed before its creation hooks run. Searches read the
 * graph's index, which holds active objects only.
 */
#include "engine/scene/Objects.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

SceneGraph& Graph() { return World::Current().Graph(); }

Ref<SceneObject> Spawn(const Asset<Template>& source, std::optional<Pose> pose, Ref<SceneObject> parent) {
    if (!source) throw Error("there is no template to instantiate");
    ObjectBuilder builder(Graph());
    SceneObject& object = builder.AddOne(source->Description, parent.Get());
    if (pose) object.SetPose(pose->Position, pose->Rotation);
    builder.CreateComponents();

    // Only now, since references inside the template may name its root.
    object.SetName(object.GetName() + "(Clone)");
    builder.Reveal();
    builder.Awaken();
    return object;
}

/// Whether the ancestors of `object` bear the names of `path`, read from its end.
bool HasAncestors(const SceneObject& object, std::string_view path) {
    const auto parent = object.Parent();
    // A leading slash leaves an empty rest, which demands a root: in "/Splines/Rail01" the parent
    // Splines matches, then "" requires that Splines has no parent.
    if (path.empty()) return !parent;
    const std::size_t slash = path.rfind('/');
    if (!parent || parent->GetName().Text() != path.substr(slash + 1)) return false;
    return slash == std::string_view::npos || HasAncestors(*parent, path.substr(0, slash));
}

} // namespace

std::shared_ptr<Template> Template::FromData(const Data& data) {
    if (!data.IsRecord()) data.Fail("a template holds one object");
    return std::make_shared<Template>(Template{data});
}

Ref<SceneObject> CreateObject(Name name, Ref<SceneObject> parent) {
    SceneObject& object = Graph().NewObject(name, parent.Get());
    // A new object starts inactive and unfiled. This activates and indexes it, unless its parent
    // is inactive.
    Graph().UpdateActivity(object);
    return object;
}

Ref<SceneObject> Instantiate(const Asset<Template>& source, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent) {
    return Spawn(source, Pose{position, rotation}, parent);
}

Ref<SceneObject> Instantiate(const Asset<Template>& source, Ref<SceneObject> parent) {
    return Spawn(source, std::nullopt, parent);
}

void Destroy(Ref<Entity> target, float delay) {
    if (target) Graph().DestroyLater(*target, delay);
}

void DestroyImmediately(Ref<Entity> target) {
    if (target) Graph().DestroyNow(*target);
}

Ref<SceneObject> FindObject(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    const auto name = Name::Find(path.substr(slash + 1));
    if (!name) return nullptr; // no object bears a name that was never made
    for (SceneObject* object : Graph().Index.Named(*name)) {
        // Several objects may share the name; the oldest whose ancestors fit wins.
        if (slash == std::string_view::npos || HasAncestors(*object, path.substr(0, slash))) return object;
    }
    return nullptr;
}

Ref<SceneObject> FindWithTag(Name tag) {
    const auto found = ObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::span<SceneObject* const> ObjectsWithTag(Name tag) { return Graph().Index.Tagged(tag); }

// Copies the index's list, so the result outlasts later changes of tags or activity.
List<Ref<SceneObject>> FindAllWithTag(Name tag) {
    const auto found = ObjectsWithTag(tag);
    return {found.begin(), found.end()};
}

std::span<Component* const> ComponentsOfClass(const ClassInfo& type) { return Graph().Index.OfClass(type); }

} // namespace engine
