/*
 * Counts `life` down from `lifeSpan` and writes the share left as the sprite's alpha.
 */
#include "game/ui/widgets/sprite_fading.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER(sprite_fading);

void sprite_fading::Register(ClassTable<sprite_fading>& table) {
    table.Field("lifeSpan", &sprite_fading::lifeSpan);
    table.ReadOnly("alpha", &sprite_fading::alpha);
}

void sprite_fading::OnStarted() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    life = lifeSpan;
}

void sprite_fading::FrameTick() {
    life -= DeltaTime();
    // A `lifeSpan` of zero ends here on the first frame, before the division.
    if (life <= 0) Destroy(Object());
    else spriteRenderer->Color.a = alpha = life / lifeSpan;
}

} // namespace game
