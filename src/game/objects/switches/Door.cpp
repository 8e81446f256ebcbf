/*
 * Moves a door through two flags that its methods set but never clear: GateOpen sets `Opened`, and
 * GateClose sets `Closed`, after which GateOpen does nothing. FrameTick derives the glow of the
 * renderer and lights from both flags, so the open colour shows only between the two calls.
 */
#include "game/objects/switches/Door.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/core/helpers/Helper.h"

namespace game {

ENGINE_REGISTER(Door);

void Door::Register(ClassTable<Door>& table) {
    table.Base<EventStation>();
    table.Field("Animator", &Door::Animator);
    table.Field("Audio", &Door::Audio);
    table.Field("Particles", &Door::Particles);
    table.Field("ObjRenderer", &Door::ObjRenderer);
    table.Field("GlowClosedColor", &Door::GlowClosedColor);
    table.Field("GlowOpenColor", &Door::GlowOpenColor);
    table.Field("PointLight", &Door::PointLight);
    table.Field("OpenEventObjects", &Door::OpenEventObjects);
    table.ReadOnly("Opened", &Door::Opened);
    table.ReadOnly("Closed", &Door::Closed);
    // An event signal and a direct call by name both end in GateOpen.
    table.Method("OnEventSignal", &Door::GateOpen);
    table.Method("GateOpen", &Door::GateOpen);
    table.Method("GateClose", &Door::GateClose);
    table.Method("DoEvent", &Door::DoEvent);
}

void Door::FrameTick() {
    const Color glow = Opened && !Closed ? GlowOpenColor : GlowClosedColor;
    if (ObjRenderer) ObjRenderer->Properties().SetColor("_Color", glow);
    for (const Ref<Light>& light : PointLight) {
        if (light) light->Color = glow;
    }
}

void Door::GateOpen() {
    if (Closed) return;
    Opened = true;
    Animator->SetTrigger("On Trigger");
    Audio->Play();
    // The exchange empties each list as it is used. A second opening before the door closes
    // repeats the animation trigger and the sound, but has nothing left to activate.
    Activate(std::exchange(Particles, {}));
    Activate(std::exchange(OpenEventObjects, {}));
}

void Door::GateClose() {
    // A close that comes too early leaves `Closed` unset, so the door can still be opened later.
    if (!Opened) return;
    Closed = true;
    Animator->SetTrigger("On Close");
    Audio->Play();
}

void Door::DoEvent() {
    const std::string_view event = Helper::NamePart(Object().GetName().Text(), 1);
    if (!event.empty()) CallEvent(event);
}

} // namespace game
