#pragma once

#include "engine/render/effects/RibbonRenderer.h"

namespace engine {

/// A ribbon along the way that its object has lately come.
class TrailRenderer : public RibbonRenderer {
public:
    bool Emitting = true;           ///< while it is off the trail stays behind and runs out; it starts afresh after
    float Time = 0.3f;              ///< seconds that a point lasts
    float MinVertexDistance = 0.2f; ///< units between points

    /// Forgets the path so far, as after a teleport.
    void Clear() { Marks.clear(); }

    void OnDisabled() override { Clear(); }
    void LateFrameTick() override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;
    static void Register(ClassTable<TrailRenderer>& table);

private:
    struct Mark {
        Vector3 Position;
        float Age = 0; ///< seconds
    };

    void Extend();
    void Shorten();

    std::vector<Mark> Marks; ///< oldest first; the last one keeps up with the object
    bool WasEmitting = false;
};

} // namespace engine
