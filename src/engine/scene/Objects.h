#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

// Making, finding and destroying the objects of the current world.

namespace engine {

/// An empty, active object at its parent's origin.
Ref<SceneObject> CreateObject(Name name, Ref<SceneObject> parent = {});

/// A copy of a template named "<name>(Clone)", at a world pose. Its `OnCreated` hooks have run on return.
/// Throws for a template that is none.
Ref<SceneObject> Instantiate(const Asset<Template>& source, Vector3 position, Quaternion rotation = {},
                             Ref<SceneObject> parent = {});

/// The same, with the template's own pose as its local pose.
Ref<SceneObject> Instantiate(const Asset<Template>& source, Ref<SceneObject> parent = {});

/// Destroys an object with its children, or one component, at the end of the frame in which `delay` seconds
/// have passed. The earliest request wins; none is ignored.
void Destroy(Ref<Entity> target, float delay = 0);
void DestroyImmediately(Ref<Entity> target);

// Searches see active objects only, oldest first.

/// By name, or by a path such as "Splines/Rail01" that need not start at a root.
Ref<SceneObject> FindObject(std::string_view path);
Ref<SceneObject> FindWithTag(Name tag);

/// The active objects with that tag. The view holds until an object is next tagged, activated or deactivated.
std::span<SceneObject* const> ObjectsWithTag(Name tag);
List<Ref<SceneObject>> FindAllWithTag(Name tag);

/// The components of a class or its subclasses on active objects, disabled ones too. The view holds until a
/// component is next added, destroyed, activated or deactivated.
std::span<Component* const> ComponentsOfClass(const ClassInfo& type);

template <class T> Ref<T> FindComponent() {
    const auto found = ComponentsOfClass(ClassOf<T>());
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

template <class T> List<Ref<T>> FindComponents() {
    List<Ref<T>> found;
    for (Component* component : ComponentsOfClass(ClassOf<T>())) found.emplace_back(static_cast<T*>(component));
    return found;
}

} // namespace engine
