#pragma once

#include "engine/canvas/CanvasImage.h"
#include "game/Engine.h"

namespace game {

/// Shows a button's glyph in the style of the connected pad.
class ControllerIcon : public Component {
public:
    Ref<CanvasImage> ButtonSlot;
    Asset<Sprite> XboxButton, PS3Button;

    void FrameTick() override;
    static void Register(ClassTable<ControllerIcon>& table);
};

} // namespace game
