#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Shows the world-space canvas of its object to the cameras. The canvas adds it.
class SignRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    static void Register(ClassTable<SignRenderer>& table);
};

} // namespace engine
