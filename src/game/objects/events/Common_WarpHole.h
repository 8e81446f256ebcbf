#pragma once

#include "game/objects/events/EventStation.h"

namespace game {

/// At every entry, raises its event or, when it has none, moves the player.
class Common_WarpHole : public EventStation {
public:
    std::string Event;
    Vector3 Target; ///< in world space; zero is nowhere

    void SetParameters(std::string event, Vector3 target);

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Common_WarpHole>& table);
};

} // namespace game
