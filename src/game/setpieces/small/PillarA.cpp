/*
 * Raises a sunken pillar to its placed position on a signal. OnStarted lowers it, OnEventSignal
 * sets the flag, and PhysicsTick then drives the rise from its own clock. FrameTick separately
 * fades the sand.
 */
#include "game/setpieces/small/PillarA.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"

namespace game {

ENGINE_REGISTER(PillarA);

void PillarA::Register(ClassTable<PillarA>& table) {
    table.Field("Height", &PillarA::Height);
    table.Field("Time", &PillarA::Time);
    table.Field("NoEffect", &PillarA::NoEffect);
    table.Field("RigidBody", &PillarA::RigidBody);
    table.Field("Animator", &PillarA::Animator);
    table.Field("Audio", &PillarA::Audio);
    table.Field("SandRenderer", &PillarA::SandRenderer);
    table.ReadOnly("IsTriggered", &PillarA::IsTriggered);
    table.ReadOnly("ReachedApex", &PillarA::ReachedApex);
    table.ReadOnly("SandAlpha", &PillarA::SandAlpha);
    table.Method("OnEventSignal", &PillarA::OnEventSignal);
}

void PillarA::OnStarted() {
    OriginalPos = Position();
    SetPosition(OriginalPos - Up() * Height);
}

void PillarA::OnEventSignal() {
    if (!NoEffect && SandRenderer) {
        SandRenderer->SetEnabled(true);
        SandAlpha = FullSand;
    }
    if (Animator) Animator->SetTrigger("On Rise");
    IsTriggered = true;
}

void PillarA::PhysicsTick() {
    if (!IsTriggered) return;
    // The clock starts on the first physics tick after the signal, and a repeated signal does not
    // restart it.
    if (!std::exchange(InProcess, true)) {
        if (Audio) Audio->Play();
        StartTime = Now();
    }
    const float elapsed = Since(StartTime);
    // With `Height` 6 and `Time` 3, one second in puts the pillar 4 units below its top. A `Time`
    // of 0 fails the test, so nothing is divided by zero.
    if (elapsed < Time) return MoveTo(Lerp(OriginalPos - Up() * Height, OriginalPos, elapsed / Time));
    if (!std::exchange(ReachedApex, true) && Animator) Animator->SetTrigger("On Stop");
    MoveTo(OriginalPos);
}

void PillarA::MoveTo(Vector3 place) {
    if (RigidBody) RigidBody->MovePosition(place);
    else SetPosition(place);
}

void PillarA::FrameTick() {
    if (NoEffect || !SandRenderer || !SandRenderer->IsEnabled()) return;
    // From 2 at 0.25 per second, the sand takes 8 seconds to go. The renderer is then disabled,
    // which ends this work at the guard above.
    SandAlpha = IsTriggered ? MoveTowards(SandAlpha, 0, SandFade * DeltaTime()) : FullSand;
    SandRenderer->Properties().SetFloat("_MaskInt", SandAlpha);
    if (SandAlpha <= 0) SandRenderer->SetEnabled(false);
}

} // namespace game
