#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// One level of detail of a `LodGroup`: the renderers that it draws while the group covers at least
/// `ScreenRelativeTransitionHeight` of the view's height.
struct Lod {
    float ScreenRelativeTransitionHeight = 1;
    List<Ref<Renderer>> Renderers;

    static void Register(ClassTable<Lod>& table);
};

/// Draws one of several versions of an object, by its size on the screen: for each view, the first level whose
/// transition height its size reaches, and nothing once it is smaller than the last. The size is that of the box
/// around all the levels, along its longest side, seen from the view at its centre, and is multiplied by
/// `Quality::LodBias`. The renderers of the levels are drawn only through the group while it is enabled.
class LodGroup final : public Renderer {
public:
    /// The finest level first, their heights falling from one to the next.
    void SetLods(List<Lod> levels);
    const List<Lod>& Lods() const { return Levels; }

    /// The level drawn by a view that the group covers `share` of, by height, before the bias; -1 for none.
    int LevelFor(float share) const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    void OnLoaded() override { Claim(); }
    static void Register(ClassTable<LodGroup>& table);

private:
    void Claim();

    List<Lod> Levels;
};

} // namespace engine
