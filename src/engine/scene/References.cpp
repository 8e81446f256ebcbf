/*
 * Turns the text of a reference into an object or a component. A `ReferenceScope` names the object
 * that the search starts from and the roots it may cover; `ResolveReference` splits the text into
 * path and ordinal and asks `FindNearest`, which widens the search from that object outwards. An
 * object at the right path that lacks the wanted component counts as no match, so a search by name
 * goes on.
 */
#include "engine/scene/References.h"

#include "engine/core/Format.h"
#include "engine/scene/ClassTable.h"

#include <charconv>

namespace engine {
namespace {

// Head of a chain through `Outer`, so scopes have to end in the reverse order of their start.
const ReferenceScope* InnermostScope = nullptr;

/// What a reference asks for: an object at a path or, with a type, one of that object's components.
struct Wanted {
    std::string_view Path;
    const ClassInfo* Type = nullptr;
    int Ordinal = 0;

    Entity* On(SceneObject* object) const {
        if (!object || !Type) return object;
        for (int index = 0, matches = 0; index < object->ComponentCount(); ++index) {
            Component& component = object->ComponentAt(index);
            // `matches` rises only on components of the wanted type: "Door#1" yields the second of
            // them, "Door" the first.
            if (component.Class().IsA(*Type) && matches++ == Ordinal) return &component;
        }
        return nullptr;
    }

    /// With `first` as the first object of the path.
    Entity* From(SceneObject& first) const {
        const std::size_t slash = Path.find('/');
        if (first.GetName().Text() != Path.substr(0, slash)) return nullptr;
        return On(slash == std::string_view::npos ? &first : first.FindChild(Path.substr(slash + 1)).Get());
    }

    Entity* Below(const SceneObject& top) const {
        for (int index = 0; index < top.ChildCount(); ++index) {
            if (Entity* found = From(top.Child(index))) return found;
        }
        // Deeper levels come only after all direct children have failed, and then one child's
        // whole subtree before the next child's.
        for (int index = 0; index < top.ChildCount(); ++index) {
            if (Entity* found = Below(top.Child(index))) return found;
        }
        return nullptr;
    }
};

/// Follows a path that starts with "." or "..".
SceneObject* Walk(SceneObject* from, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    if (step != "." && step != "..") return from->FindChild(path).Get();
    // A ".." above a root gives null, which ends the walk without a match.
    SceneObject* next = step == "." ? from : from->Parent().Get();
    return next && slash != std::string_view::npos ? Walk(next, path.substr(slash + 1)) : next;
}

Entity* FindNearest(const Wanted& wanted, const ReferenceScope& scope) {
    if (wanted.Path.starts_with('.')) return wanted.On(Walk(&scope.Origin, wanted.Path));
    // The loop reads `Roots.front()`, so the scope needs at least one root.
    for (SceneObject* level = &scope.Origin; level; level = level->Parent().Get()) {
        // The objects below a level come before the level itself, so a child is preferred to a
        // parent of the same name.
        if (Entity* found = wanted.Below(*level)) return found;
        if (Entity* found = wanted.From(*level)) return found;
        if (level == scope.Roots.front()) break; // a template sees nothing of the object that it is spawned under
    }
    // Reached by names that lie under other roots; the roots themselves go before anything below
    // them.
    for (SceneObject* root : scope.Roots) {
        if (Entity* found = wanted.From(*root)) return found;
    }
    for (const SceneObject* root : scope.Roots) {
        if (Entity* found = wanted.Below(*root)) return found;
    }
    return nullptr;
}

} // namespace

ReferenceScope::ReferenceScope(SceneObject& origin, std::span<SceneObject* const> roots)
    : Origin(origin), Roots(roots), Outer(std::exchange(InnermostScope, this)) {}

ReferenceScope::~ReferenceScope() { InnermostScope = Outer; }

SceneObject* FindNearestBelow(const SceneObject& top, std::string_view path) {
    return static_cast<SceneObject*>(Wanted{path}.Below(top));
}

Entity* detail::ResolveReference(const Data& data, const std::type_info& type) {
    if (data.IsNull()) return nullptr;
    if (!InnermostScope) data.Fail("only a component's fields can refer to objects");

    const std::string_view text = data.Text();
    const std::size_t mark = text.rfind('#');
    Wanted wanted{text.substr(0, mark), type == typeid(SceneObject) ? nullptr : &ClassByType(type)};
    if (mark != std::string_view::npos &&
        std::from_chars(text.data() + mark + 1, text.data() + text.size(), wanted.Ordinal).ec != std::errc{}) {
        data.Fail("expected a number after \"#\"");
    }
    if (Entity* found = FindNearest(wanted, *InnermostScope)) return found;
    data.Fail(wanted.Type ? Format("no object \"{}\" has a {}", text, wanted.Type->ClassName)
                          : Format("there is no object \"{}\"", text));
}

} // namespace engine
