/*
 * Opens and shuts a glowing door and colours its material and lamps to match. GateOpen and
 * GateClose set flags that are never cleared here, and FrameTick turns them into a colour through
 * Glow each frame. `Closed` outranks `Opened`, so a shut door stays shut.
 */
#include "game/setpieces/snow/RqfDoor.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace game {

ENGINE_REGISTER(RqfDoor);

void RqfDoor::Register(ClassTable<RqfDoor>& table) {
    table.Field("Animator", &RqfDoor::Animator);
    table.Field("Audio", &RqfDoor::Audio);
    table.Field("FX", &RqfDoor::FX);
    table.Field("ObjRenderer", &RqfDoor::ObjRenderer);
    table.Field("GlowClosedColor", &RqfDoor::GlowClosedColor);
    table.Field("GlowOpenColor", &RqfDoor::GlowOpenColor);
    table.Field("PointLight", &RqfDoor::PointLight);
    table.ReadOnly("Opened", &RqfDoor::Opened);
    table.ReadOnly("Closed", &RqfDoor::Closed);
    table.Method("GateOpen", &RqfDoor::GateOpen);
    table.Method("OnEventSignal", &RqfDoor::GateOpen);
    table.Method("GateClose", &RqfDoor::GateClose);
}

// `StartTime` means nothing before the first opening, so the gradient is read only once `Opened`
// is set. Closing switches to the shut colour at once, without a fade.
Color RqfDoor::Glow() const { return Opened && !Closed ? GlowOpenColor.Evaluate(Since(StartTime)) : GlowClosedColor; }

void RqfDoor::FrameTick() {
    const Color glow = Glow();
    if (ObjRenderer) ObjRenderer->Properties(GlowSlot).SetColor("_Color", glow);
    for (const Ref<engine::Light>& light : PointLight) {
        if (light) light->Color = glow;
    }
}

void RqfDoor::GateOpen() {
    if (Closed) return;
    Opened = true;
    Animator->SetTrigger("On Trigger");
    if (Audio) Audio->Play();
    if (FX) FX->SetActive(true);
    // Another opening signal before the door closes plays the glow from its beginning again.
    StartTime = Now();
}

void RqfDoor::GateClose() {
    if (!Opened) return;
    Closed = true;
    Animator->SetTrigger("On Close");
    if (Audio) Audio->Play();
}

} // namespace game
