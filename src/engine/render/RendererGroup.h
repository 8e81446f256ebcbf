#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Makes the rigid parts of a jointed model act as one renderer: they show and hide with it, and take its
/// properties. A part may belong to several groups, and then shows while any of them does.
class RendererGroup final : public Renderer {
public:
    Ref<SceneObject> Root; ///< the parts are the mesh renderers at and below it; this object when left out
    List<Name> Tags;       ///< only parts whose object has one of these ("Untagged" is one); empty takes all

    Bounds WorldBounds() const override { return {}; }
    void Draw(DrawList&) const override {}

    void OnLoaded() override;
    void OnDisabled() override { ShowParts(false); }
    void LateFrameTick() override;
    static void Register(ClassTable<RendererGroup>& table);

private:
    void ShowParts(bool shown) const;

    List<Ref<Renderer>> Parts;
};

} // namespace engine
