/*
 * Keeps each list of objects or components sorted by creation index, so that a binary search finds
 * where an entry goes in or comes out, and files a component under its own class and every base
 * below the root.
 */
#include "engine/scene/ObjectIndex.h"

namespace engine {
namespace {

template <class T> auto PlaceOf(std::vector<T*>& list, const T& entry) {
    return std::ranges::lower_bound(list, entry.CreationIndex(), {}, &T::CreationIndex);
}

template <class T> void Insert(std::vector<T*>& list, T& entry) { list.insert(PlaceOf(list, entry), &entry); }

// An entry that is not in the list is left alone: the search then yields a younger entry or the
// end.
template <class T> void Erase(std::vector<T*>& list, T& entry) {
    if (const auto place = PlaceOf(list, entry); place != list.end() && *place == &entry) list.erase(place);
}

} // namespace

void ObjectIndex::Add(SceneObject& object) {
    Insert(ByName[object.GetName()], object);
    if (object.Tag() != Untagged) Insert(ByTag[object.Tag()], object);
}

void ObjectIndex::Remove(SceneObject& object) {
    Erase(ByName[object.GetName()], object);
    if (object.Tag() != Untagged) Erase(ByTag[object.Tag()], object);
}

// The root class, `Component`, has no list: it would hold everything.

void ObjectIndex::Add(Component& component) {
    for (const ClassInfo* type = &component.Class(); type->Base; type = type->Base) Insert(ByClass[type], component);
}

void ObjectIndex::Remove(Component& component) {
    for (const ClassInfo* type = &component.Class(); type->Base; type = type->Base) Erase(ByClass[type], component);
}

} // namespace engine
