#pragma once

#include "engine/canvas/drawing/Painter.h"

namespace engine {

/// A rectangle with round corners and a border.
struct Panel {
    Area Outline;
    Painter::Brush Fill;
    float Radius = 0;
    float Border = 0;
    Color BorderColor;

    /// Its edges are smoothed by a fringe one pixel wide.
    void Paint(Painter& painter) const;
};

} // namespace engine
