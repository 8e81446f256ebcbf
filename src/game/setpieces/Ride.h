#pragma once

#include "game/objects/Gimmick.h"

namespace game {

/// A set piece that carries the player: it seats the rider on a point of its own, holds them there with its label
/// as their state, and hands them back by naming one of their states. A rider whom something else takes away (a hit,
/// a death, another object) is let go of, so that nobody stays tied to a ride that no longer runs them.
class Ride : public Gimmick {
public:
    static void Register(ClassTable<Ride>& table) { table.Base<Gimmick>(); }

protected:
    struct Seating {
        bool KeepWorldPose = true; ///< as parented; otherwise in the seat's own pose
        bool Kinematic = true;     ///< out of the simulation while seated
        bool CapsuleOff = false;   ///< the rider's capsule switched off while seated
    };

    /// Makes the rider a child of `seat`, at rest.
    void SeatRider(SceneObject& seat, Seating seating);

    /// The part of each step that every ride shares: the label, no steering of their own, no speed of their own.
    void HoldRider(Name label);

    /// Unparents the rider, puts their body back into the simulation and their capsule on, and forgets them.
    /// Returns the player, so that the caller may name their next state.
    Ref<PlayerBase> ReleaseRider();

    /// Releases a rider whom this ride no longer runs: their machine has moved on, or the label that they
    /// reported has gone. True when there was one.
    bool LetGoOfLostRider(Name label);

private:
    Ref<SceneObject> SeatedIn;
    bool CapsuleWasOff = false;
    bool LabelShown = false; ///< the rider has reported the label since being seated
};

} // namespace game
