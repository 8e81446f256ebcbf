/*
 * Plays the rise once, on the first signal, and passes the same flag to the psychic effect in
 * every frame.
 */
#include "game/objects/psychic/ESPStairs.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace game {

ENGINE_REGISTER(ESPStairs);

void ESPStairs::Register(ClassTable<ESPStairs>& table) {
    table.Base<PsiObject>();
    table.Field("Animator", &ESPStairs::Animator);
    table.Field("Renderer", &ESPStairs::Renderer);
    table.ReadOnly("Triggered", &ESPStairs::Triggered);
    table.Method("OnEventSignal", &ESPStairs::OnEventSignal);
}

void ESPStairs::OnEventSignal() {
    // Later signals find the flag set, so they cannot restart the animation.
    if (!std::exchange(Triggered, true)) Animator->SetTrigger("On Trigger");
}

void ESPStairs::FrameTick() { OnPsiFX(*Renderer, Triggered); }

} // namespace game
