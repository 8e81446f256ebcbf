/*
 * Pairs the player's marked targets with a fixed set of marks, by index, on each frame. Without a
 * player or camera the target list is empty, which switches the marks off.
 */
#include "game/ui/hud/LockOnMarks.h"

#include "engine/render/Camera.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/UI.h"
#include "game/ui/hud/ScreenMarker.h"

namespace game {
namespace {

constexpr Area WholeScreen{{0, 0}, {1, 1}};

} // namespace

ENGINE_REGISTER(LockOnMarks);

void LockOnMarks::Register(ClassTable<LockOnMarks>& table) { table.Field("Marks", &LockOnMarks::Marks); }

void LockOnMarks::FrameTick() {
    const Ref<PlayerBase> player = HUD && HUD->PM ? HUD->PM->Base : nullptr;
    const bool canSee = player && player->Camera && player->Camera->Camera;
    const List<Ref<SceneObject>> targets = canSee ? player->LockOnMarks() : List<Ref<SceneObject>>{};
    for (std::size_t index = 0; index < Marks.size(); ++index) {
        if (!Marks[index]) continue;
        // With five marks and three targets, marks 3 and 4 are hidden. Targets beyond the last
        // mark get none.
        const Ref<SceneObject> target = index < targets.size() ? targets[index] : nullptr;
        const auto marker = target ? ScreenMarker::For(*player->Camera->Camera, target->Position(), WholeScreen, 0)
                                   : ScreenMarker{};
        // The target must be tested too, since a default marker counts as on screen.
        const bool shows = target && !marker.IsOutOfScreen;
        Marks[index]->SetActive(shows);
        if (shows) Marks[index]->SetPosition(marker.Place);
    }
}

} // namespace game
