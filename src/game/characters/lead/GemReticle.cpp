/*
 * Marks the thrown sky gem on the screen. Each frame the indicator is shown only while such a gem
 * exists, and `Follow` projects the gem, keeps the marker inside the screen's margins and swaps
 * the on-screen parts for the off-screen ones when the gem is out of view.
 */
#include "game/characters/lead/GemReticle.h"

#include "engine/render/Camera.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/UI.h"

namespace game {
namespace {

constexpr float EdgeMargin = 25; ///< pixels

/// Where on the screen's edge to point at something that lies behind the camera.
Vector3 MirroredToEdge(Vector3 viewportPoint) {
    // A point behind the camera projects mirrored, so both axes are flipped back. Dividing by the
    // larger puts it on an edge: (0.25, 0.5) becomes (0.75, 0.5), then (1, 0.67). Without a
    // positive coordinate it is left to the clamp in `Follow`.
    const Vector3 mirrored{1 - viewportPoint.x, 1 - viewportPoint.y, 0};
    const float largest = Max(mirrored.x, mirrored.y);
    return largest > 0 ? mirrored / largest : mirrored;
}

} // namespace

ENGINE_REGISTER(GemReticle);

void GemReticle::Register(ClassTable<GemReticle>& table) {
    table.Field("IndicatorObject", &GemReticle::IndicatorObject);
    table.Field("OnScreenUI", &GemReticle::OnScreenUI);
    table.Field("OffScreenUI", &GemReticle::OffScreenUI);
}

void GemReticle::FrameTick() {
    if (!HUD || !HUD->PM) return;
    const Ref<VarkoNew> varko = HUD->PM->varko;
    const bool isActive = varko && varko->SkyGemObject && varko->ThrewGem;
    OutOfScreen = false;
    IndicatorObject->SetActive(isActive);
    if (isActive) Follow(*varko->Camera->Camera, varko->SkyGemObject->Position());
}

void GemReticle::Follow(const Camera& camera, Vector3 gem) {
    const Vector3 seen = camera.WorldToViewportPoint(gem);
    const bool isBehind = seen.z < 0;
    OutOfScreen = isBehind || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1;

    const Vector3 pixel = camera.ViewportToScreenPoint(isBehind ? MirroredToEdge(seen) : seen);
    const Vector2 size = camera.Size().AsVector();
    const Vector3 local = camera.Object().InverseTransformPoint(gem);
    // Taken in camera space, where left and right hold even behind the camera. A gem straight to
    // the left gives 0, one straight above -90.
    const float heading = OutOfScreen ? -Atan2(local.x, local.y) * RadiansToDegrees - 90 : 0;
    IndicatorObject->SetPose(
        {Clamp(pixel.x, EdgeMargin, size.x - EdgeMargin), Clamp(pixel.y, EdgeMargin, size.y - EdgeMargin), 0},
        Euler(0, 0, heading));

    // Comes after `SetPose`, so that this part ends up unturned whatever the heading.
    OffScreenUI[1]->SetRotation(Quaternion::Identity);
    OnScreenUI->SetActive(!OutOfScreen);
    for (const Ref<SceneObject>& part : OffScreenUI) part->SetActive(OutOfScreen);
}

} // namespace game
