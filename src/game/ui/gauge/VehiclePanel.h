#pragma once

#include "engine/canvas/CanvasImage.h"
#include "game/Engine.h"

namespace game {

class UI;

/// The health bar that slides in while the player drives.
class VehiclePanel : public Component {
public:
    void Update(UI& hud);

    static void Register(ClassTable<VehiclePanel>& table);

private:
    Ref<CanvasRect> VehicleUI;
    Ref<CanvasImage> HealthGauge;
};

} // namespace game
