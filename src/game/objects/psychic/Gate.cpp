/*
 * Opens the way once and glows for four seconds afterwards; OnPsychokinesis sets the time from
 * which FrameTick measures.
 */
#include "game/objects/psychic/Gate.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr float GlowSeconds = 4;

} // namespace

ENGINE_REGISTER(Gate);

void Gate::Register(ClassTable<Gate>& table) {
    table.Base<PsiObject>();
    table.Field("Animator", &Gate::Animator);
    table.Field("Collider", &Gate::Collider);
    table.Field("Renderer", &Gate::Renderer);
    table.Field("SFX", &Gate::SFX);
    table.Field("FX", &Gate::FX);
    table.ReadOnly("Opened", &Gate::Opened);
    table.ReadOnly("PsiTime", &Gate::PsiTime);
    table.Method("OnPsychokinesis", &Gate::OnPsychokinesis);
}

void Gate::OnPsychokinesis() {
    // A second grab returns here, so it neither replays the effects nor restarts the glow.
    if (std::exchange(Opened, true)) return;
    Animator->SetTrigger("On Trigger");
    Collider->SetEnabled(false);
    SFX->SetActive(true);
    FX.Play();
    PsiTime = Now();
}

void Gate::FrameTick() {
    // Until the gate opens, PsiTime holds no real time and is not looked at. Afterwards the call
    // goes on with false, which lets the effect end.
    if (Opened) OnPsiFX(*Renderer, Since(PsiTime) < GlowSeconds);
}

} // namespace game
