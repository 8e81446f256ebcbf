/*
 * Draws one textured quad, spanned by the object's own axes or by those of the viewing eye.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ClassTable.h"

namespace engine {

Bounds SpriteRenderer::WorldBounds() const {
    const Vector3 scale = Object().WorldScale();
    // Half the diagonal, taken along every axis, holds the quad however it is turned: 3 by 4 units
    // at scale 1 reach 2.5 each way.
    return Bounds::Around(Position(), Vector3::One * (Length(Scale(Size, {scale.x, scale.y})) / 2));
}

void SpriteRenderer::Draw(DrawList& list) const {
    const Matrix4 placement = list.DrawnMatrix(Object());
    const Vector3 center = placement.Column(3), scale = Object().WorldScale();
    // The matrix columns already contain the object's scale, while the eye's axes need it
    // multiplied in.
    const Vector3 right = (FaceCamera ? list.Eye.Right * scale.x : placement.Column(0)) * Size.x;
    const Vector3 up = (FaceCamera ? list.Eye.Up * scale.y : placement.Column(1)) * Size.y;
    auto vertex = list.AddQuads(1, Material.Get(), Block, center, Sprite.Get()).begin();
    // Subtracting 0.5 from each coordinate centres the quad: (0, 0) lands half of `right` and half
    // of `up` before the centre.
    for (const Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        *vertex++ = {.Position = center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f),
                     .Normal = Normalized(Cross(up, right)),
                     .Uv = uv,
                     .Tint = Color};
    }
}

void SpriteRenderer::Register(ClassTable<SpriteRenderer>& table) {
    table.Base<Renderer>();
    table.Field("Sprite", &SpriteRenderer::Sprite);
    table.Field("Color", &SpriteRenderer::Color);
    table.Field("Size", &SpriteRenderer::Size);
    table.Field("FaceCamera", &SpriteRenderer::FaceCamera);
}
ENGINE_REGISTER(SpriteRenderer);

} // namespace engine
