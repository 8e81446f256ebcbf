#pragma once

#include "game/objects/ObjectList.h"
#include "game/objects/events/EventStation.h"

namespace game {

/// Waits until certain objects, such as the enemies of a room, have all been destroyed. Then it raises an event or
/// flips a group of objects, and is gone.
class ObjectEventTrigger : public EventStation {
public:
    ENGINE_NESTED_ENUM(Mode, StageEvent, ObjectGroupEvent)

    Mode EventMode = Mode::StageEvent;
    ObjectList LockObjects;
    std::string EventName;
    ObjectList ObjectGroup;
    bool Triggered = false;

    void FrameTick() override;
    static void Register(ClassTable<ObjectEventTrigger>& table);
};

} // namespace game
