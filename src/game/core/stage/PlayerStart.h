#pragma once

#include "game/Engine.h"

namespace game {

/// Marks where a section's player starts, or where a companion waits to be switched to.
class PlayerStart : public Component {
public:
    int Player_No = 0;
    Name Player_Name;   ///< a character's template name, such as "varko_new"
    bool Amigo = false; ///< places a companion switch point instead of the player
    bool KeepPreviousAmigo = false;
    bool NotVisiblyInteractable = false;

    void SetParameters(int playerNo, Name playerName, bool amigo);
    static void Register(ClassTable<PlayerStart>& table);
};

} // namespace game
