#pragma once

#include "engine/core/Enum.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Renderer.h"

#include <span>

namespace engine {

/// The pictures that particles, trails and lines are drawn with. A ribbon shows the picture's cross-section.
ENGINE_ENUM(EffectSprite, Dot, Disc, Ring, Star, Streak, Puff, Square)

/// `Additive` is light, which only brightens; `Blended` is matter, which covers what lies behind it.
ENGINE_ENUM(EffectBlend, Additive, Blended)

/// Draws soft, unlit quads. All effects share one texture and two materials, and so a few draw calls.
class EffectRenderer : public Renderer {
public:
    // A `Material` takes the place of both.
    EffectSprite Sprite = EffectSprite::Dot;
    EffectBlend Blend = EffectBlend::Additive;

    EffectRenderer() { CastShadows = false; }

    static void Register(ClassTable<EffectRenderer>& table);

protected:
    /// An emitter that goes farther than this in a frame has been teleported, and leaves nothing on the way.
    static constexpr float LongestStride = 20;

    /// Effects follow the poses that every other component has settled on.
    static constexpr int TickPriority = 1000;

    std::span<Mesh::Vertex> AddQuads(DrawList& list, int count, Vector3 center) const;

    /// The texture coordinates of a point of the sprite, 0 to 1 each way.
    Vector2 SpriteUv(float u, float v) const;
};

} // namespace engine
