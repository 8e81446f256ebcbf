#pragma once

#include "engine/canvas/Area.h"
#include "game/Engine.h"

namespace engine {
class Camera;
}

namespace game {

/// Where the HUD marks a point of the world: over it, or at the edge of the screen that it lies beyond.
struct ScreenMarker {
    Vector3 Place;              ///< pixels
    bool IsOutOfScreen = false; ///< also true behind the camera
    Quaternion Pointing;        ///< turns an arrow that points left toward a point out of the screen

    /// `onScreen` is the part of the viewport that counts as the screen; `margin` is kept from its edges, in pixels.
    static ScreenMarker For(const Camera& camera, Vector3 point, Area onScreen, float margin);
};

} // namespace game
