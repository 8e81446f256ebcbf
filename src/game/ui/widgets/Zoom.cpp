/*
 * Copies both fields into the renderer's property block every frame, because a clip can change
 * them without calling a method here.
 */
#include "game/ui/widgets/Zoom.h"

#include "engine/render/Renderer.h"

namespace game {

ENGINE_REGISTER(Zoom);

void Zoom::Register(ClassTable<Zoom>& table) {
    table.Field("distance", &Zoom::distance);
    table.Field("scale", &Zoom::scale);
}

void Zoom::FrameTick() {
    PropertyBlock& properties = GetComponent<Renderer>()->Properties();
    properties.SetFloat("_ZoomDistance", distance);
    properties.SetFloat("_ZoomScale", scale);
}

} // namespace game
