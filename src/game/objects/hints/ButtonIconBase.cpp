/*
 * Builds the text of a message box from an entry of the hint table by filling its "$" marks, and
 * hands back the time that the box stays.
 */
#include "game/objects/hints/ButtonIconBase.h"

#include "game/core/helpers/Helper.h"
#include "game/player/PlayerBase.h"
#include "game/ui/UI.h"

namespace game {
namespace {

constexpr float ShortestHint = 1.5f; ///< seconds

} // namespace

ENGINE_REGISTER(ButtonIconBase);

void ButtonIconBase::Register(ClassTable<ButtonIconBase>& table) {
    table.Base<ObjectBase>();
    table.Field("Buttons", &ButtonIconBase::Buttons);
}

std::string ButtonIconBase::SetMessage(std::string message) const {
    std::size_t at = 0;
    for (const Icon& button : Buttons) {
        // Each search starts after the last insertion's first character. With "$ or $" and texts
        // "A" and "B" the marks are found at 0 and 5; marks without a button stay.
        at = message.find('$', at);
        if (at == message.npos) break;
        message.replace(at++, 1, button.ButtonText());
    }
    return message;
}

float ButtonIconBase::ShowHint(PlayerBase& player, const std::string& key) const {
    UI& hud = *player.HUD;
    return hud.StartMessageBox(player, SetMessage(hud.HintText(key)), Helper::Replaced(key, "hint_", ""), ShortestHint);
}

} // namespace game
