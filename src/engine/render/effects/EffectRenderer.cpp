/*
 * Picks what effect quads are drawn with: the renderer's own material, or one of two shared ones
 * with the sprite atlas. `AddQuads` and `SpriteUv` both decide by `Material`, so that coordinates
 * fit the texture.
 */
#include "engine/render/effects/EffectRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/effects/EffectAtlas.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/World.h"

namespace engine {

std::span<Mesh::Vertex> EffectRenderer::AddQuads(DrawList& list, int count, Vector3 center) const {
    if (Material) return list.AddQuads(count, Material.Get(), Block, center);
    EffectAtlas& atlas = Service<EffectAtlas>();
    return list.AddQuads(count, Blend == EffectBlend::Additive ? &atlas.Additive : &atlas.Blended, Block, center,
                         &atlas.Sprites);
}

// In the atlas, the middle of `Disc`, the second of 8 cells, is at (1.5 / 8, 0.5).
Vector2 EffectRenderer::SpriteUv(float u, float v) const { return Material ? Vector2{u, v} : EffectAtlas::Uv(Sprite, u, v); }

void EffectRenderer::Register(ClassTable<EffectRenderer>& table) {
    table.Base<Renderer>();
    table.Priority(TickPriority);
    table.Field("Sprite", &EffectRenderer::Sprite);
    table.Field("Blend", &EffectRenderer::Blend);
}
ENGINE_REGISTER(EffectRenderer);

} // namespace engine
