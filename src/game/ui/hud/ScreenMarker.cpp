/*
 * Projects a world point to a pixel place, kept within the screen, and works out an arrow's
 * rotation if the point is out of view.
 */
#include "game/ui/hud/ScreenMarker.h"

#include "engine/render/Camera.h"
#include "game/core/helpers/ExtensionMethods.h"

namespace game {

ScreenMarker ScreenMarker::For(const Camera& camera, Vector3 point, Area onScreen, float margin) {
    ScreenMarker marker;
    Vector3 view = camera.WorldToViewportPoint(point);
    const bool isBehind = view.z < 0;
    marker.IsOutOfScreen = isBehind || !onScreen.Contains({view.x, view.y});
    // A point behind the camera projects mirrored: turn it back, and push it out to the edge.
    if (isBehind) view = ExtensionMethods::Vector3Maxamize({1 - view.x, 1 - view.y, 0});

    const Vector3 pixel = camera.ViewportToScreenPoint(view);
    const Vector2 size = camera.Size().AsVector();
    marker.Place = {Clamp(pixel.x, margin, size.x - margin), Clamp(pixel.y, margin, size.y - margin), 0};

    if (marker.IsOutOfScreen) {
        const Vector3 local = camera.Object().InverseTransformPoint(point);
        // A point straight to the right gives -90 - 90 = -180, which turns the left arrow right;
        // one straight above gives -90, which turns it up.
        marker.Pointing = Euler({0, 0, -Atan2(local.x, local.y) * RadiansToDegrees - 90});
    }
    return marker;
}

} // namespace game
