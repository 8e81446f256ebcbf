#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A component that cameras see while it is enabled. It costs nothing in a frame that is not drawn.
class Renderer : public Component {
public:
    Asset<engine::Material> Material; ///< shared with all who name it; none is the class's default
    bool CastShadows = true;          ///< only opaque meshes ever do
    float DrawDistance = Infinity;    ///< units from the camera beyond which it is left out
    Ref<Renderer> DrawnBy;            ///< a group that decides when this is drawn, while enabled; none: itself

    /// This renderer's own values, which hide the material's. Read and write them in place.
    virtual PropertyBlock& Properties(int slot = 0);
    /// Those of slot 0, to read.
    const PropertyBlock& FirstProperties() const { return Block; }

    /// Replaces the shared material by a copy, once, so that it can be changed for this renderer alone.
    engine::Material& OwnMaterial();

    /// A box around all that `Draw` would add; empty when that is nothing.
    virtual Bounds WorldBounds() const = 0;

    /// Adds geometry for one view that sees the bounds. Must not change the world.
    virtual void Draw(DrawList& list) const = 0;

    static void Register(ClassTable<Renderer>& table);

protected:
    /// What `OwnMaterial` starts from when there is no material.
    virtual engine::Material DefaultMaterial() const;

    PropertyBlock Block;

private:
    Asset<engine::Material> Copy;
};

} // namespace engine
