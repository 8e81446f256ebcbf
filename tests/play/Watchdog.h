#pragma once

#include "game/Engine.h"

#include <deque>

namespace game {

class PlayerBase;

/// Watches a game whose controls are being mashed for what must never happen: numbers that are none, a player under
/// the world, and anything that holds the player for good.
class Watchdog {
public:
    /// After each frame, of that length. What is wrong, if anything is.
    std::optional<std::string> Check(float seconds);

    /// Nothing has lasted long enough to be the start of a lock, so looking away now hides none.
    bool IsAtEase() const { return !IsSuspicious; }

    /// The last changes of scene and state, one to a line.
    std::string History() const;

private:
    /// Something that ends by itself, or under mashed controls, within `Limit` seconds.
    struct Spell {
        const char* Complaint;
        float Limit;
        float Length = 0;
    };

    void Follow(Spell& spell, bool goesOn, float seconds);
    void WatchFlow(float seconds);
    void WatchPlayer(PlayerBase& player, float seconds);
    void WatchFloors(const PlayerBase& player);
    void Meet(PlayerBase& player);
    void Note(const std::string& event);

    Spell InOneScene{"the screen never ends", 120};
    Spell Paused{"the pause never ends", 120};
    Spell Slowed{"time never returns to its pace", 120};
    Spell Dead{"the dead player never returns", 10};
    Spell InOneState{"the player never leaves a state", 120};
    Spell InOnePlace{"the player never leaves a place", 90};

    Name Scene, State;
    Ref<PlayerBase> Watched;
    Vector3 Place;      ///< near which the player has stayed
    Vector3 LastCentre; ///< of the player's body, a frame ago
    float Bottom = 0;   ///< the lowest point of any collider
    bool IsSuspicious = false;
    std::optional<std::string> Fault;
    std::deque<std::string> Events;
};

} // namespace game
