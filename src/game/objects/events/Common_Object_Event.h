#pragma once

#include "game/objects/events/EventStation.h"

namespace game {

/// A volume that raises its event, once, for an object whose name fits it: "train_start01" waits for a "train".
class Common_Object_Event : public EventStation {
public:
    std::string Event;

    void SetParameters(std::string event) { Event = std::move(event); }

    /// Removes the volume without raising the event.
    void GateClose();

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Common_Object_Event>& table);

private:
    bool IsSpent = false; ///< more can enter before the volume is gone
};

} // namespace game
