#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// While it lives, references in data are looked up from `origin`, among the objects under `roots`.
class ReferenceScope {
public:
    ReferenceScope(SceneObject& origin, std::span<SceneObject* const> roots);
    ~ReferenceScope();
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;

    SceneObject& Origin;
    const std::span<SceneObject* const> Roots;

private:
    const ReferenceScope* Outer;
};

/// The object below `top` at a path that may start at any depth; children are tried before their own children.
SceneObject* FindNearestBelow(const SceneObject& top, std::string_view path);

} // namespace engine
