/*
 * Places the indicator for the object that the player has marked. Each frame FrameTick looks the
 * object up and Follow moves the indicator through ScreenMarker, then switches between the parts
 * for on and off the screen.
 */
#include "game/ui/hud/GemReticle.h"

#include "engine/render/Camera.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/UI.h"
#include "game/ui/hud/ScreenMarker.h"

namespace game {
namespace {

constexpr Area WholeScreen{{0, 0}, {1, 1}};
constexpr float EdgeMargin = 25; ///< pixels

} // namespace

ENGINE_REGISTER(GemReticle);

void GemReticle::Register(ClassTable<GemReticle>& table) {
    table.Field("IndicatorObject", &GemReticle::IndicatorObject);
    table.Field("OnScreenUI", &GemReticle::OnScreenUI);
    table.Field("OffScreenUI", &GemReticle::OffScreenUI);
}

void GemReticle::FrameTick() {
    if (!HUD || !HUD->PM) return;
    const Ref<PlayerBase> player = HUD->PM->Base;
    const Ref<SceneObject> marked = player ? player->MarkedObject() : Ref<SceneObject>();
    // Cleared here because Follow, which sets it, doesn't run without a marked object.
    OutOfScreen = false;
    IndicatorObject->SetActive(static_cast<bool>(marked));
    if (marked) Follow(*player->Camera->Camera, marked->Position());
}

void GemReticle::Follow(const Camera& camera, Vector3 gem) {
    const auto marker = ScreenMarker::For(camera, gem, WholeScreen, EdgeMargin);
    OutOfScreen = marker.IsOutOfScreen;
    IndicatorObject->SetPose(marker.Place, marker.Pointing);

    // SetPose has just turned the indicator, so the badge at index 1 is set upright after it. The
    // list must hold at least two entries.
    OffScreenUI[1]->SetRotation(Quaternion::Identity);
    OnScreenUI->SetActive(!OutOfScreen);
    for (const Ref<SceneObject>& part : OffScreenUI) part->SetActive(OutOfScreen);
}

} // namespace game
