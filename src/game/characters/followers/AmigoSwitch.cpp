#include "game/characters/followers/AmigoSwitch.h"

namespace game {

ENGINE_REGISTER(AmigoSwitch);

void AmigoSwitch::Register(ClassTable<AmigoSwitch>& table) {
    table.Field("PlayerNo", &AmigoSwitch::PlayerNo);
    table.Field("PlayerPrefab", &AmigoSwitch::PlayerPrefab);
    table.Field("ManagerPlayerName", &AmigoSwitch::ManagerPlayerName);
    table.Field("KeepPreviousAmigo", &AmigoSwitch::KeepPreviousAmigo);
    table.Field("NotVisiblyInteractable", &AmigoSwitch::NotVisiblyInteractable);
}

} // namespace game
