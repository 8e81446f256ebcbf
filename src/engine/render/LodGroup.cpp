/*
 * Chooses which level's renderers a view draws. `Claim` marks the renderers of all levels through
 * `DrawnBy`, and `Draw` measures their common box, asks `LevelFor` for a level and adds that
 * level's renderers to the list.
 */
#include "engine/render/LodGroup.h"

#include "engine/scene/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Quality.h"
#include "engine/scene/ClassTable.h"

namespace engine {

ENGINE_REGISTER(LodGroup);

void Lod::Register(ClassTable<Lod>& table) {
    table.Field("ScreenRelativeTransitionHeight", &Lod::ScreenRelativeTransitionHeight);
    table.Field("Renderers", &Lod::Renderers);
}

void LodGroup::Register(ClassTable<LodGroup>& table) {
    table.Base<Renderer>();
    table.Field("Lods", &LodGroup::Levels);
}

void LodGroup::SetLods(List<Lod> levels) {
    // Releases the old renderers before `Levels` is replaced, or they would stay marked as this
    // group's. One that another group has claimed since keeps that mark.
    for (const Lod& level : Levels) {
        for (const Ref<Renderer>& renderer : level.Renderers) {
            if (renderer && renderer->DrawnBy.Get() == this) renderer->DrawnBy = {};
        }
    }
    Levels = std::move(levels);
    Claim();
}

void LodGroup::Claim() {
    const Ref<Renderer> self(this);
    for (const Lod& level : Levels) {
        for (const Ref<Renderer>& renderer : level.Renderers) {
            // A group listed in its own levels is passed over, here and below; drawing it would
            // call `Draw` without end.
            if (renderer && renderer.Get() != this) renderer->DrawnBy = self;
        }
    }
}

// The first match wins, hence the falling order. With heights 0.6 and 0.2 and a bias of 2, a share
// of 0.15 counts as 0.3 and gives level 1; 0.05 counts as 0.1 and gives -1.
int LodGroup::LevelFor(float share) const {
    const float relative = share * Service<Quality>().LodBias;
    for (std::size_t level = 0; level < Levels.size(); ++level) {
        if (relative >= Levels[level].ScreenRelativeTransitionHeight) return static_cast<int>(level);
    }
    return -1;
}

Bounds LodGroup::WorldBounds() const {
    Bounds box;
    // Takes in every level, not just the one drawn, so that a switch of level does not itself
    // change the size.
    for (const Lod& level : Levels) {
        for (const Ref<Renderer>& renderer : level.Renderers) {
            if (!renderer || renderer.Get() == this || !renderer->IsActiveAndEnabled()) continue;
            const Bounds part = renderer->WorldBounds();
            if (part.IsEmpty()) continue;
            box.Include(part);
        }
    }
    return box;
}

void LodGroup::Draw(DrawList& list) const {
    const Bounds box = WorldBounds();
    if (box.IsEmpty()) return;
    const int level = LevelFor(list.ScreenShare(box));
    if (level < 0) return;
    for (const Ref<Renderer>& renderer : Levels[level].Renderers) {
        if (renderer && renderer.Get() != this && renderer->IsActiveAndEnabled()) list.AddRenderer(*renderer);
    }
}

} // namespace engine
