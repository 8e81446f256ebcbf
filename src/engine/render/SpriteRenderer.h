#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// An unlit picture in the scene, centred on its object and read from its -z side.
class SpriteRenderer : public Renderer {
public:
    Asset<Texture> Sprite; ///< none draws the material alone
    engine::Color Color;
    Vector2 Size{1, 1}; ///< units
    bool FaceCamera = false;

    SpriteRenderer() { CastShadows = false; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    static void Register(ClassTable<SpriteRenderer>& table);
};

} // namespace engine
