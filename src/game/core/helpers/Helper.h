#pragma once

#include "game/Engine.h"
#include "game/core/helpers/TextManager.h"

namespace game::Helper {

/// The horizontal part of a direction at unit length; zero when it has none.
inline Vector3 MakePlanar(Vector3 direction) { return Normalized(direction.WithY(0)); }

/// The integer that the whole text denotes, or -1.
int ToInt(std::string_view text);

// These change the letters A to Z only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The part of a name such as "hqz_a_vk" that follows `index` underscores; empty when the name has fewer.
std::string_view NamePart(std::string_view name, int index);

/// The text with `value` in place of every `mark`, which must not be empty.
std::string Replaced(std::string text, std::string_view mark, std::string_view value);

/// The first child of that name. A recursive search prefers a direct child to a deeper one.
Ref<SceneObject> FindInChildren(const SceneObject& parent, Name name, bool recursive = false);

/// The entry of `table`, else of `fallback`, else "Key not found.".
std::string GetValue(const TextTable& table, std::string_view key, const TextTable* fallback = nullptr);

/// Any one of the items, evenly; an empty value when there are none.
template <class T> T PickRandom(const List<T>& items) { return items.OrNone(Random().Range(0, items.Count())); }

/// A random number from `range.x` to `range.y`.
inline float RandomWithin(Vector2 range) { return Random().Range(range.x, range.y); }

/// A random point whose components each lie between -1 and 1.
Vector3 InsideUnitCube();

} // namespace game::Helper
