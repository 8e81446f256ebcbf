/*
 * Publishes a start marker's fields. SetParameters sets the number, the name and the companion
 * switch only, so the other two flags keep the values they had.
 */
#include "game/core/stage/PlayerStart.h"

namespace game {

ENGINE_REGISTER(PlayerStart);

void PlayerStart::Register(ClassTable<PlayerStart>& table) {
    table.Field("Player_No", &PlayerStart::Player_No);
    table.Field("Player_Name", &PlayerStart::Player_Name);
    table.Field("Amigo", &PlayerStart::Amigo);
    table.Field("KeepPreviousAmigo", &PlayerStart::KeepPreviousAmigo);
    table.Field("NotVisiblyInteractable", &PlayerStart::NotVisiblyInteractable);
}

void PlayerStart::SetParameters(int playerNo, Name playerName, bool amigo) {
    Player_No = playerNo;
    Player_Name = playerName;
    Amigo = amigo;
}

} // namespace game
