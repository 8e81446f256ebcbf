#pragma once

#include "game/objects/ObjectList.h"
#include "game/objects/events/EventStation.h"

namespace game {

/// A volume that raises one event when the player enters it, and is then gone.
class EventBox : public EventStation {
public:
    std::string OnIntersect;
    ObjectList NullEventObjs; ///< flipped on or off when there is no event

    void SetParameters(std::string onIntersect) { OnIntersect = std::move(onIntersect); }

    void OnCreated() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<EventBox>& table);

private:
    bool HasFired = false; ///< one touch can enter twice before the box is gone
};

} // namespace game
