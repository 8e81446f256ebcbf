#pragma once

#include "engine/render/effects/RibbonRenderer.h"

namespace engine {

/// A ribbon through given points; the first is its head.
class LineRenderer : public RibbonRenderer {
public:
    List<Vector3> Points;
    bool UseWorldSpace = true;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;
    static void Register(ClassTable<LineRenderer>& table);
};

} // namespace engine
