/*
 * One finger is followed as the pointer, and the scene object under it is told when the pointer
 * enters or leaves. The search runs every frame, even without touches, since objects and the
 * camera may move beneath a still finger.
 */
#include "engine/input/PointerHover.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"

namespace engine {

void PointerHover::BeginFrame() {
    for (const TouchChange& touch : Service<Input>().Touches()) {
        // Other fingers are ignored until the followed one lifts; the next finger to report a
        // place then takes over.
        if (Finger && touch.Finger != *Finger) continue;
        Finger = touch.Place ? std::optional(touch.Finger) : std::nullopt;
        Place = touch.Place;
    }
    const Ref<SceneObject> under = FindUnderPointer();
    if (under == Over) return;
    // `Over` is replaced before the messages go out, so a handler that calls `Hovered` sees the
    // new object.
    const Ref<SceneObject> left = std::exchange(Over, under);
    if (left) left->Send("OnMouseExit");
    if (under) under->Send("OnMouseEnter");
}

Ref<SceneObject> PointerHover::FindUnderPointer() const {
    const Ref<Camera> camera = Camera::Main();
    if (!Place || !camera) return nullptr;
    const Vector3 eye = camera->ViewportToWorldPoint({Place->x, Place->y, camera->NearClip});
    const Vector3 far = camera->ViewportToWorldPoint({Place->x, Place->y, camera->FarClip});
    RaycastHit hit;
    // The ray runs from the near to the far clip plane, so colliders outside the camera's depth
    // range are not hit.
    if (!Raycast(eye, Normalized(far - eye), hit, Distance(eye, far))) return nullptr;
    return Ref<SceneObject>(hit.Collider->Object());
}

} // namespace engine
