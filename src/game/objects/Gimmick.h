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

    /// How a ride holds its rider's body while they sit on it.
    struct Seating {
        enum class Body { AsItIs, Dynamic, Kinematic };
        bool KeepWorldPose = false; ///< as parented; otherwise in the seat's own pose
        Body Hold = Body::AsItIs;   ///< at rest and swept against walls, in or out of the simulation
        bool CapsuleOff = false;    ///< the rider's capsule switched off while seated
    };

    /// Makes the rider a child of `seat`, until `Unseat`.
    void Seat(Ref<SceneObject> seat, Seating seating);
    /// In the seat's own pose, leaving the body as it is.
    void Seat(Ref<SceneObject> seat);

    /// The part of each ride step that every ride shares: the label, no steering and no speed of the rider's own.
    void HoldRider(Name label);

    /// Puts a seated rider back into the simulation, unparented, with their capsule on and their model back in its
    /// place. The ride still knows them, to name their next state.
    void Unseat();

    /// Unseats the rider and forgets them. Returns the player, so that the caller may name their next state.
    Ref<PlayerBase> ReleaseRider();

    /// Lets go of a seated rider whom a hit, a death or another object has taken away: their machine no longer runs
    /// this ride, or, for a ride that names its label, they reported it and have lost it. Forgets them, and frees the
    /// camera of any view of this object. True when there was one to let go.
    bool LetGoOfLostRider(Name label = {});

    /// Seconds since the last `TakeOver`.
    float RideTime() const { return Since(TakenAt); }

private:
    float TakenAt = 0;
    Ref<SceneObject> SeatedIn;
    bool CapsuleWasOff = false;
    bool LabelShown = false; ///< the rider has reported the label since being seated
};

} // namespace game
