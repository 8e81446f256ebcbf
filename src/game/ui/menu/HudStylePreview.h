#pragma once

#include "game/core/options/Settings.h"

namespace game {

/// A small picture of the interface in the styles that are being chosen.
class HudStylePreview : public Component {
public:
    void Show(const Settings::GameSettings& options, int selectedRow) const;

    static void Register(ClassTable<HudStylePreview>& table);

private:
    using Pictures = List<Ref<SceneObject>>; ///< by the option's value; a value beyond them shows none

    Ref<SceneObject> Stage; ///< holds all but the loading screens
    Pictures Displays, TextBoxes, PauseMenus, LoadingScreens;
    Ref<SceneObject> ItemRow;
};

} // namespace game
