/*
 * Runs the screen canvases and the touches on them. Each frame first fits the canvases, so that
 * touches are tested against the current layout, then handles the touch changes. A landing finger
 * searches the canvases from the top one down for an area, which stays its owner for later moves
 * and the lift. Canvases are fitted again after the late tick.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

Vector2 PlaceOn(const SceneObject& object, Vector3 pixel) {
    const Vector3 place = object.InverseTransformPoint(pixel);
    return {place.x, place.y};
}

/// Searches in the reverse of the order of drawing.
PointerArea* TopmostArea(const SceneObject& object, Vector3 pixel) {
    const auto rect = object.GetComponent<CanvasRect>();
    // Clipping hides only the children. The object's own area is still tested below, as its
    // `Reach` may extend past the rectangle.
    const bool isClipped = rect && rect->ClipsChildren && !rect->LocalArea().Contains(PlaceOn(object, pixel));
    for (int index = object.ChildCount() - 1; index >= 0 && !isClipped; --index) {
        const SceneObject& child = object.Child(index);
        // A nested canvas is a root of its own, sorted and searched separately if it is on the
        // screen.
        if (!child.IsActive() || child.GetComponent<Canvas>()) continue;
        if (PointerArea* area = TopmostArea(child, pixel)) return area;
    }
    const auto area = object.GetComponent<PointerArea>();
    return area && area->IsEnabled() && area->Covers(PlaceOn(object, pixel)) ? area.Get() : nullptr;
}

} // namespace

// The fingers come from the input, which must therefore be running before the first frame of this system.
CanvasSystem::CanvasSystem() { Inputs(); }

std::span<Canvas* const> CanvasSystem::ScreenCanvases() {
    Sorted.clear();
    for (Component* component : ComponentsOfClass(ClassOf<Canvas>())) {
        auto* canvas = static_cast<Canvas*>(component);
        if (canvas->WorldSpace || !canvas->IsEnabled()) continue;
        // Equal orders keep the order of the component list: 5, 0, 5 becomes 0, first 5, second 5.
        // The search for touches runs backwards, so the second 5 is asked first.
        Sorted.insert(std::ranges::upper_bound(Sorted, canvas->SortOrder, {}, &Canvas::SortOrder), canvas);
    }
    return Sorted;
}

void CanvasSystem::BeginFrame() {
    FitScreen();
    for (const TouchChange& touch : Inputs().Touches()) Handle(touch);
}

void CanvasSystem::FitScreen() {
    for (Canvas* canvas : ScreenCanvases()) canvas->FitScreen();
}

void CanvasSystem::Handle(const TouchChange& touch) {
    Finger& finger = Fingers.at(touch.Finger);
    const bool wasDown = std::exchange(finger.IsDown, touch.Place.has_value());
    if (!touch.Place) return Release(touch.Finger);

    const Vector2 point = Scale(*touch.Place, Service<Screen>().Size().AsVector());
    const Vector3 pixel{point.x, point.y, 0};
    // Only landing picks an owner. A finger that was taken from its area is still down, so it
    // finds no new one by sliding.
    if (!wasDown) finger.Owner = AreaAt(pixel);
    if (PointerArea* area = finger.Owner.Get()) {
        const auto event = wasDown ? &PointerArea::OnPointerMoved : &PointerArea::OnPointerDown;
        Guarded(*area, "a touch", [&] { (area->*event)(touch.Finger, PlaceOn(area->Object(), pixel)); });
    }
}

void CanvasSystem::Release(PointerArea& area) {
    for (int finger = 0; finger < FingerCount; ++finger) {
        // Several fingers may hold one area, and each needs its own `OnPointerUp` to bring the
        // area's count back to zero.
        if (Fingers[finger].Owner == area) Release(finger);
    }
}

void CanvasSystem::Release(int finger) {
    // The owner is cleared before the call. If the handler disables the area, the `Release` that
    // follows finds nothing and the finger is not counted off twice.
    if (const auto area = std::exchange(Fingers[finger].Owner, nullptr)) {
        Guarded(*area, "a touch", [&] { area->OnPointerUp(finger); });
    }
}

Ref<PointerArea> CanvasSystem::AreaAt(Vector3 pixel) {
    const auto canvases = ScreenCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (PointerArea* area = TopmostArea((*canvas)->Object(), pixel)) return area;
    }
    return nullptr;
}

} // namespace engine
