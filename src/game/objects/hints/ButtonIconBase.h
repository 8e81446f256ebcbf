#pragma once

#include "game/objects/ObjectBase.h"
#include "game/ui/hud/Icon.h"

namespace game {

/// The base of the objects that show a hint.
class ButtonIconBase : public ObjectBase {
public:
    List<Icon> Buttons;

    /// The text with the next of `Buttons` in place of each "$", for as long as they last.
    std::string SetMessage(std::string message) const;

    static void Register(ClassTable<ButtonIconBase>& table);

protected:
    /// Shows and speaks an entry of the hint table. Returns the seconds for which it stays.
    float ShowHint(PlayerBase& player, const std::string& key) const;
};

} // namespace game
