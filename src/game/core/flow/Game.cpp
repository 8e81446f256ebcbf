/*
 * Turns scripted events into messages, looking the receiver up by name on each call, so no
 * reference is kept between events.
 */
#include "game/core/flow/Game.h"

#include "game/core/flow/GameManager.h"

namespace game::Game {

void ChangeArea(std::string_view area) {
    const auto manager = GameManager::Instance();
    manager->OnChangeSection();
    manager->SetLoadingTo(area, true);
}

void Signal(std::string_view object) { ProcessMessage(object, "OnEventSignal"); }

void ProcessMessage(std::string_view object, Name message, const Argument& argument) {
    if (const auto receiver = FindObject(object)) receiver->Send(message, argument);
}

void StartEntityByName(std::string_view entity) { ProcessMessage(entity, "StartGroup"); }

void NewActor(std::string_view prefabName, const Argument& argument) {
    const auto prefab = Load<Template>(prefabName);
    // An unknown template name ends the event quietly, with nothing created.
    if (!prefab) return;
    // The message goes out only once an actor exists to receive it.
    if (const auto actor = Instantiate(prefab, Vector3::Zero)) actor->Send("OnActorCreate", argument);
}

} // namespace game::Game
