/*
 * Fills in the hub's links once its object has loaded. Links to the events and the body that are
 * already set are kept, while those to the player and its effects are looked up each time.
 */
#include "game/player/PlayerManager.h"

#include "engine/physics/RigidBody.h"
#include "game/player/PlayerBase.h"
#include "game/player/effects/EffectsBase.h"
#include "game/player/effects/PlayerEvents.h"

namespace game {

ENGINE_REGISTER(PlayerManager);

void PlayerManager::Register(ClassTable<PlayerManager>& table) {
    table.Field("PlayerEvents", &PlayerManager::PlayerEvents);
    table.Field("RBody", &PlayerManager::RBody);
}

void PlayerManager::OnLoaded() {
    if (!PlayerEvents) PlayerEvents = Object().GetComponentInChildren<game::PlayerEvents>(Search::All);
    if (!RBody) RBody = GetComponent<RigidBody>();
    Base = GetComponent<PlayerBase>();
    FXBase = GetComponent<EffectsBase>();
}

} // namespace game
