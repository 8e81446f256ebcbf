/*
 * Asks each frame which device is in use, so a prompt follows a change of device without being
 * told.
 */
#include "game/ui/widgets/ButtonPrompt.h"

#include "engine/input/Input.h"
#include "game/core/options/Settings.h"

namespace game {

ENGINE_REGISTER(ButtonPrompt);

void ButtonPrompt::Register(ClassTable<ButtonPrompt>& table) {
    table.Field("Glyph", &ButtonPrompt::Glyph);
    table.Field("Cap", &ButtonPrompt::Cap);
}

// A `TouchControlUI` of 1 rules out keys even while no pad is in use.
bool PlayerUsesKeyboard() { return Settings::Options().TouchControlUI != 1 && !Inputs().PadIsInUse(); }

void ButtonPrompt::LateFrameTick() {
    const bool showsKeys = PlayerUsesKeyboard();
    Cap->SetActive(showsKeys);
    if (Glyph) Glyph->SetActive(!showsKeys);
}

} // namespace game
