#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// The active objects by name and tag, and their components by class, each list oldest first.
class ObjectIndex {
public:
    /// The tag that objects start with. It is not indexed.
    const Name Untagged = "Untagged";

    /// Files an object under its name and tag; its components are filed one by one.
    void Add(SceneObject& object);
    void Remove(SceneObject& object);
    void Add(Component& component);
    void Remove(Component& component);

    std::span<SceneObject* const> Named(Name name) const { return Entries(ByName, name); }
    std::span<SceneObject* const> Tagged(Name tag) const { return Entries(ByTag, tag); }
    std::span<Component* const> OfClass(const ClassInfo& type) const { return Entries(ByClass, &type); }

private:
    template <class Key, class T> using Table = std::unordered_map<Key, std::vector<T*>>;

    template <class Key, class T> static std::span<T* const> Entries(const Table<Key, T>& table, Key key) {
        const auto found = table.find(key);
        return found != table.end() ? std::span<T* const>(found->second) : std::span<T* const>();
    }

    Table<Name, SceneObject> ByName, ByTag;
    Table<const ClassInfo*, Component> ByClass;
};

} // namespace engine
