#pragma once

#include "engine/render/Texture.h"
#include "engine/render/effects/EffectRenderer.h"

namespace engine {

/// Every effect sprite, painted side by side into one texture when an effect is first drawn.
struct EffectAtlas {
    EffectAtlas();

    static Vector2 Uv(EffectSprite sprite, float u, float v);

    Texture Sprites;
    Material Additive{"Unlit", BlendMode::Additive};
    Material Blended{"Unlit", BlendMode::Alpha};
};

} // namespace engine
