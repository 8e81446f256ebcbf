/*
 * Drives a lever that works once, with `IsActivated` as the latch. FrameTick rewrites the material
 * properties every frame from the clock and that flag, so the look follows the state without OnHit
 * touching the renderer. OnHit plays the effects, switches `Target` off and raises the event last.
 */
#include "game/objects/switches/Lever.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/effects/glow/Glow.h"
#include "game/player/PlayerBase.h"
#include "game/player/attacks/HitInfo.h"

namespace game {
namespace {

constexpr float ShimmerPeriod = 0.75f; ///< seconds

constexpr float RimPower = 1.5f;
constexpr float RimThreshold = 0.75f;

} // namespace

ENGINE_REGISTER(Lever);

void Lever::Register(ClassTable<Lever>& table) {
    table.Base<EventStation>();
    table.Field("Event", &Lever::Event);
    table.Field("Renderer", &Lever::Renderer);
    table.Field("HelpColor", &Lever::HelpColor);
    table.Field("HelpFX", &Lever::HelpFX);
    table.Field("FX", &Lever::FX);
    table.Field("Animator", &Lever::Animator);
    table.Field("Audio", &Lever::Audio);
    table.Field("Target", &Lever::Target);
    table.ReadOnly("IsActivated", &Lever::IsActivated);
    table.Method("OnHit", &Lever::OnHit);
}

void Lever::FrameTick() {
    // The remainder gives a phase from 0 up to 1. At 2 seconds it is 0.5, and 0.5 / 0.75 samples
    // the gradient at about 0.67.
    const Color shimmer = HelpColor.Evaluate(std::fmod(Now(), ShimmerPeriod) / ShimmerPeriod);
    PropertyBlock& block = Renderer->Properties();
    block.SetColor("_ExtFresColor", shimmer);
    block.SetColor("_OutlineColor", shimmer);
    block.SetFloat("_ExtPulseSpd", 0);
    block.SetFloat("_ExtFresPower", RimPower);
    block.SetFloat("_ExtFresThre", IsActivated ? 0 : RimThreshold);
    Glow::ShowOutline(block, !IsActivated);
}

void Lever::OnHit(const HitInfo& hit) {
    if (IsActivated || !GetPlayer(hit.player)) return;
    // Set before anything else runs, so a further hit, even one caused by the event below, is
    // ignored.
    IsActivated = true;
    HelpFX.Stop();
    FX.Play();
    Animator->SetTrigger("On Trigger");
    Audio->Play();
    if (Target) Target->SetActive(false);
    CallEvent(Event);
}

} // namespace game
