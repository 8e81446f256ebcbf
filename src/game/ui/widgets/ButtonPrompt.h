#pragma once

#include "game/Engine.h"

namespace game {

/// Whether prompts should name keys rather than the buttons of a pad or of the touch overlay.
bool PlayerUsesKeyboard();

/// Shows what to press: the glyph of a button, or a key cap for someone at the keyboard.
class ButtonPrompt : public Component {
public:
    void LateFrameTick() override;
    static void Register(ClassTable<ButtonPrompt>& table);

private:
    Ref<SceneObject> Glyph; ///< may be none
    Ref<SceneObject> Cap;
};

} // namespace game
