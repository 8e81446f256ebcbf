/*
 * Slides the vehicle panel between two places and fills its health bar from the UI's values. The
 * slide runs in both states, so the panel can also leave, while health is clamped and drawn only
 * with UseVehicleUI set.
 */
#include "game/ui/gauge/VehiclePanel.h"

#include "game/ui/UI.h"
#include "game/ui/gauge/GaugeDisplay.h"

namespace game {
namespace {
constexpr float ShownX = -640;
constexpr float HiddenX = -140;
constexpr float SlideRate = 20;
} // namespace

ENGINE_REGISTER(VehiclePanel);

void VehiclePanel::Register(ClassTable<VehiclePanel>& table) {
    table.Field("VehicleUI", &VehiclePanel::VehicleUI);
    table.Field("HealthGauge", &VehiclePanel::HealthGauge);
}

void VehiclePanel::Update(UI& hud) {
    const Vector2 place = VehicleUI->AnchoredPosition();
    const Vector2 goal{hud.UseVehicleUI ? ShownX : HiddenX, place.y};
    // Covers a share of the remaining way: a third per frame at 60 frames per second.
    VehicleUI->SetAnchoredPosition(Lerp(place, goal, SlideRate * DeltaTime()));
    if (!hud.UseVehicleUI) return;
    hud.HealthDisplay = Clamp(hud.HealthDisplay, 0.0f, hud.MaxVehicleHealth);
    HealthGauge->FillAmount = FillShare(hud.HealthDisplay, hud.MaxVehicleHealth);
}

} // namespace game
