#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

#include <optional>

namespace engine {

/// Tells scene objects when the pointer (the mouse, or the first finger down) comes over them and leaves them, as
/// seen through the main camera: the object of the nearest collider under it gets "OnMouseEnter" and, once the
/// pointer is elsewhere or lifted, "OnMouseExit". Runs from its first use on.
class PointerHover final : public System {
public:
    /// What the pointer is over; none when it is over nothing or lifted.
    Ref<SceneObject> Hovered() const { return Over; }

    int Order() const override { return -95; } // after the input, before the interface
    void BeginFrame() override;

private:
    Ref<SceneObject> FindUnderPointer() const;

    std::optional<int> Finger;
    std::optional<Vector2> Place; ///< fractions of the screen from its bottom left
    Ref<SceneObject> Over;
};

} // namespace engine
