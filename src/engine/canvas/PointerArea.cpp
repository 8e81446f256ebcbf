#include "engine/canvas/PointerArea.h"

#include "engine/Scene.h"
#include "engine/canvas/CanvasSystem.h"

namespace engine {

ENGINE_REGISTER(PointerArea);

void PointerArea::Register(ClassTable<PointerArea>& table) {
    table.Base<CanvasRect>();
    table.Field("Down", &PointerArea::Down);
    table.Field("Up", &PointerArea::Up);
    table.Field("Value", &PointerArea::Value);
    table.Field("Target", &PointerArea::Target);
    table.Field("Reach", &PointerArea::Reach);
    table.ReadOnly("IsPressed", &PointerArea::IsPressed);
}

bool PointerArea::Covers(Vector2 place) const {
    // An object that is scaled to nothing would take every point for its own origin.
    const Vector3 scale = Object().WorldScale();
    return scale.x != 0 && scale.y != 0 && LocalArea().Inset({-Reach, -Reach}).Contains(place);
}

void PointerArea::OnPointerDown(int, Vector2) {
    if (++Fingers == 1) Tell(Down);
}

void PointerArea::OnPointerUp(int) {
    if (--Fingers == 0) Tell(Up);
}

void PointerArea::OnDisabled() { Service<CanvasSystem>().Release(*this); }

void PointerArea::Tell(Name message) {
    if (message.IsEmpty()) return;
    SceneObject& receiver = Target ? *Target : Object();
    if (receiver.IsActive()) {
        receiver.Send(message, Value, Receiver::Required);
        return;
    }
    // A message would not reach it, and a button that is hidden while held would stay held for good.
    for (int index = 0; index < receiver.ComponentCount(); ++index) {
        Component& component = receiver.ComponentAt(index);
        const MethodInfo* method = component.Class().FindMethod(message);
        if (method && !component.IsDestroyed()) method->Call(component, Value);
    }
}

} // namespace engine
