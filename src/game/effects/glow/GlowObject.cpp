/*
 * Pointer events only choose a target colour and switch the component on. The frame tick then
 * moves the current colour toward it, writes the result to the renderers gathered at start, and
 * switches the component off on arrival.
 */
#include "game/effects/glow/GlowObject.h"

#include "engine/input/PointerHover.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

const Name GlowColorName = "_GlowColor";
constexpr float Reached = 1e-3f; ///< the largest difference of a channel at which the fade is over

bool IsNear(Color a, Color b) {
    return Abs(a.r - b.r) < Reached && Abs(a.g - b.g) < Reached && Abs(a.b - b.b) < Reached &&
           Abs(a.a - b.a) < Reached;
}

} // namespace

ENGINE_REGISTER(GlowObject);

void GlowObject::Register(ClassTable<GlowObject>& table) {
    table.Field("GlowColor", &GlowObject::GlowColor);
    table.Field("LerpFactor", &GlowObject::LerpFactor);
    table.Method("OnMouseEnter", &GlowObject::OnMouseEnter);
    table.Method("OnMouseExit", &GlowObject::OnMouseExit);
}

void GlowObject::OnStarted() {
    Service<PointerHover>();
    Renderers = Object().GetComponentsInChildren<engine::Renderer>();
    for (const Ref<engine::Renderer>& renderer : Renderers) renderer->Properties().SetColor(GlowColorName, CurrentColor);
    // The renderers have just been given the starting colour, so there is nothing to fade until a
    // pointer event calls `FadeTo`.
    SetEnabled(false);
}

void GlowObject::OnMouseEnter() { FadeTo(GlowColor); }

void GlowObject::OnMouseExit() { FadeTo(Color::Black); }

void GlowObject::FadeTo(Color target) {
    TargetColor = target;
    SetEnabled(true);
}

void GlowObject::FrameTick() {
    // At a factor of 10, a frame of 0.02 s covers 0.2 of what is left. The clamp keeps a frame
    // longer than 0.1 s from overshooting.
    CurrentColor = Lerp(CurrentColor, TargetColor, Clamp01(DeltaTime() * LerpFactor));
    if (IsNear(CurrentColor, TargetColor)) {
        // A fade by shares only creeps up on its target, so the last step is a jump, written out
        // below before the ticks end.
        CurrentColor = TargetColor;
        SetEnabled(false);
    }
    for (const Ref<engine::Renderer>& renderer : Renderers) {
        if (renderer) renderer->Properties().SetColor(GlowColorName, CurrentColor);
    }
}

} // namespace game
