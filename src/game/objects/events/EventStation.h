#pragma once

#include "game/objects/ObjectBase.h"

namespace game {

struct SectionEvents;

/// A stage object that raises named events. What an event does in each section stands in the event table.
class EventStation : public ObjectBase {
public:
    EventStation();

    /// Runs the event's actions for the present scene, and logs it. `transmitter` is on whose behalf it is raised.
    void CallEvent(std::string_view eventName, Ref<SceneObject> transmitter = {}) const;

    static void Register(ClassTable<EventStation>& table) { table.Base<ObjectBase>(); }

private:
    void SetFunction(std::string_view stage, std::string_view charSection, std::string_view function,
                     Ref<SceneObject> transmitter) const;

    const List<SectionEvents>& Table; ///< built as the scene loads, not at the first event
};

} // namespace game
