/*
 * Chooses between two button sprites every frame from the pad names that GameInput holds, so the
 * icon follows a change of pad while it is on screen.
 */
#include "game/core/input/ControllerIcon.h"

#include "game/core/input/GameInput.h"

namespace game {

ENGINE_REGISTER(ControllerIcon);

void ControllerIcon::Register(ClassTable<ControllerIcon>& table) {
    table.Field("ButtonSlot", &ControllerIcon::ButtonSlot);
    table.Field("XboxButton", &ControllerIcon::XboxButton);
    table.Field("PS3Button", &ControllerIcon::PS3Button);
}

void ControllerIcon::FrameTick() { ButtonSlot->Sprite = Controls().HasPS3StylePad() ? PS3Button : XboxButton; }

} // namespace game
