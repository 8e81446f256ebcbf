/*
 * Turns an event name into actions by looking it up under the active scene's stage and section.
 * CallEvent splits the scene's name, and SetFunction walks the shared table and runs what matches.
 */
#include "game/objects/events/EventStation.h"

#include "game/core/helpers/Helper.h"
#include "game/objects/events/EventTable.h"

namespace game {

ENGINE_REGISTER(EventStation);

EventStation::EventStation() : Table(EventTable()) {}

void EventStation::CallEvent(std::string_view eventName, Ref<SceneObject> transmitter) const {
    const std::string_view scene = Scenes().ActiveScene().Text();
    const std::string_view stage = Helper::NamePart(scene, 0);
    // The scene "uxe_b_vk" gives the stage "uxe" and the section "b_vk".
    const std::string section = Format("{}_{}", Helper::NamePart(scene, 1), Helper::NamePart(scene, 2));
    SetFunction(stage, section, eventName, transmitter);
    LogInfo("{}: {} | Stage: {}_{}", Object().GetName(), eventName, stage, section);
}

void EventStation::SetFunction(std::string_view stage, std::string_view charSection, std::string_view function,
                               Ref<SceneObject> transmitter) const {
    for (const SectionEvents& section : Table) {
        if (section.Stage != stage || section.Section != charSection) continue;
        // The search does not stop at a match, so entries that share a name all run, in table
        // order. An unknown name runs nothing, yet CallEvent still logs it.
        for (const StageEvent& event : section.Events) {
            if (event.EventName != function) continue;
            for (const StageAction& action : event.Actions) action.Run(transmitter);
        }
    }
}

} // namespace game
