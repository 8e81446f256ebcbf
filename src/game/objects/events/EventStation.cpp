#include "game/objects/events/EventStation.h"

#include "game/objects/events/EventTable.h"

namespace game {

ENGINE_REGISTER(EventStation);

EventStation::EventStation() : Table(EventTable()) {}

void EventStation::CallEvent(std::string_view eventName, Ref<SceneObject> transmitter) const {
    const std::string_view scene = Scenes().ActiveScene().Text();
    const std::string_view stage = NamePart(scene, 0);
    const std::string section = Format("{}_{}", NamePart(scene, 1), NamePart(scene, 2));
    SetFunction(stage, section, eventName, transmitter);
    LogInfo("{}: {} | Stage: {}_{}", Object().GetName(), eventName, stage, section);
}

std::string_view EventStation::NamePart(std::string_view name, int index) {
    for (; index > 0; --index) {
        const std::size_t underscore = name.find('_');
        if (underscore == name.npos) return {};
        name.remove_prefix(underscore + 1);
    }
    return name.substr(0, name.find('_'));
}

void EventStation::SetFunction(std::string_view stage, std::string_view charSection, std::string_view function,
                               Ref<SceneObject> transmitter) const {
    for (const SectionEvents& section : Table) {
        if (section.Stage != stage || section.Section != charSection) continue;
        for (const StageEvent& event : section.Events) {
            if (event.EventName != function) continue;
            for (const StageAction& action : event.Actions) action.Run(transmitter);
        }
    }
}

} // namespace game
