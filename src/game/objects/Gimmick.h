#pragma once

#include "game/core/StateMachine.h"
#include "game/objects/ObjectBase.h"

namespace game {

class PlayerManager;

/// A stage object that takes the player over, by running a state of its own in the player's state machine.
/// It is not told when something else, such as a hit, ends that state: whatever must be undone asks `IsRiding`.
class Gimmick : public ObjectBase {
public:
    Ref<PlayerManager> PM; ///< of the player last taken over

    static void Register(ClassTable<Gimmick>& table) { table.Base<ObjectBase>(); }

protected:
    /// For gimmicks that read the jump button. They tick after the player, or the jump would see the press again.
    static constexpr int AfterPlayer = 1;

    /// The living player behind a collider that enters. None for the second report of one and the same entry, which
    /// comes from the player's own trigger box or from the engine, whichever is later.
    Ref<PlayerBase> Arrival(const Collider& other) const;

    /// Runs the state's start method, and from then on its step.
    void TakeOver(PlayerBase& player, StateMachine::PlayerState state);

    PlayerBase& Rider() const;

    /// The player's machine runs a state of this very object.
    bool IsRiding() const;

    /// The rider has pressed the jump button in this frame.
    bool RiderJumps() const;

    /// One step of hanging from `grip`, out of the simulation, facing this object's back.
    void HangRider(const SceneObject& grip) const;

    /// Puts a rider who hung from `grip` back into the simulation, and their model back in its place.
    void UnhangRider(Ref<SceneObject> grip) const;

    /// Makes the rider a child of `seat`, in the seat's own pose, until `Unseat`.
    void Seat(Ref<SceneObject> seat);

    /// Puts a seated rider back into the simulation, unparented, with their model back in its place.
    void Unseat();

    /// Lets go of a seated rider whom a hit, a death or another object has taken away, and frees the camera of any
    /// view of this object. True when there was one to let go.
    bool LetGoOfLostRider();

    /// Seconds since the last `TakeOver`.
    float RideTime() const { return Since(TakenAt); }

private:
    float TakenAt = 0;
    Ref<SceneObject> SeatedIn;
};

} // namespace game
