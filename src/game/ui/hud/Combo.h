#pragma once

#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasText.h"
#include "game/Engine.h"

namespace game {

/// The popup that shows the rank and the bonus of a finished combo.
class Combo : public Component {
public:
    int ComboBonus = 0;

    /// Ranks count from 0; any past the last show the last.
    void OnComboFinish(int level);

    void FrameTick() override;
    static void Register(ClassTable<Combo>& table);

private:
    Ref<CanvasText> Text;
    Ref<CanvasImage> Image, HighlightImage;
    List<Asset<Sprite>> Sprites;
};

} // namespace game
