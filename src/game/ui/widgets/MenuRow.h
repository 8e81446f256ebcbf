#pragma once

#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasText.h"
#include "engine/canvas/Slider.h"
#include "game/Engine.h"

namespace game {

/// One line of a `MenuList`.
class MenuRow : public Component {
public:
    Ref<CanvasText> Label;

    // What a row template may have beside its label.
    Ref<CanvasText> Value;
    Ref<Slider> Level;
    Ref<CanvasImage> Picture;
    Ref<SceneObject> Editor; ///< holds all that shows the value

    void SetSelected(bool isSelected);

    /// A locked row can be selected, but leads nowhere.
    void SetLocked(bool isLocked);

    static void Register(ClassTable<MenuRow>& table);

private:
    void Restyle();

    Color Plain, Highlighted;         ///< of the lettering
    Ref<SceneObject> Highlight, Lock; ///< shown while selected, and while locked; either may be none
    bool IsSelected = false;
    bool IsLocked = false;
};

} // namespace game
