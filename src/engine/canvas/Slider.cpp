/*
 * Shows a share by moving anchors, so the parts follow when their parents are resized.
 */
#include "engine/canvas/Slider.h"

#include "engine/Scene.h"

namespace engine {

ENGINE_REGISTER(Slider);

void Slider::Register(ClassTable<Slider>& table) {
    table.Base<CanvasRect>();
    table.Field("Bar", &Slider::Bar);
    table.Field("Handle", &Slider::Handle);
    table.Property("Value", &Slider::Value, &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // Compares clamped values, so going from 1 to 5 places nothing anew.
    if (std::exchange(Share, Clamp01(value)) != Clamp01(value)) PlaceParts();
}

void Slider::OnLoaded() {
    CanvasRect::OnLoaded();
    PlaceParts();
}

void Slider::PlaceParts() {
    if (Bar) Bar->SetAnchors({{0, 0}, {Share, 1}});
    if (!Handle) return;
    const Area anchors = Handle->Anchors();
    // With both horizontal anchors on the share, a central pivot centres the handle there; its
    // vertical settings stay.
    Handle->SetPivot({0.5f, Handle->Pivot().y});
    Handle->SetAnchors({{Share, anchors.Low.y}, {Share, anchors.High.y}});
}

} // namespace engine
