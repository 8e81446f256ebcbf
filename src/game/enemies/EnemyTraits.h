#pragma once

#include "game/Engine.h"

namespace game {

/// The animator's "Animation" number for each shared state.
struct EnemyAnimations {
    /// Leaves the number as the state finds it.
    static constexpr int Keep = -1;

    int Arrive = 0;
    int Rest = 1;
    int Search = 2;
    int SearchTurn = 3;
    int SearchOn = 2; ///< after a turn
    int Seek = 3;
    int Found = Keep;
    int Walk = 3;
    int Stun = Keep;
    int KnockBack = 7;
};

/// The numbers by which one class of enemy differs from another in all that they share. Times are seconds, speeds are
/// units per second, and turns are degrees per step.
struct EnemyTraits {
    bool Hovers = false;      ///< glides down to its place; any other falls there
    bool FacesBackward = false; ///< its model looks along the back of `Mesh`
    Name RestState = "Stand"; ///< what `EnemyState` calls standing by
    EnemyAnimations Animations{};

    float GaugeOffset = 3;               ///< height of the health bar
    float ParalysisHeight = 1;           ///< of the stun effect
    Vector3 TeleportOffset{0, 1.25f, 0}; ///< of the effect, in the mesh's frame

    float SquaredSightRange = 360;
    float RestTime = 2.5f;
    bool WatchesAtRest = true;   ///< or else it looks only once the rest is over
    float SearchPause = 1.9665f; ///< between two turns
    float TurnSpeed = 1;
    float FoundPause = 0; ///< at its first sight of the player; 0 for none

    float WalkSpeed = 2.5f;
    float RoamTime = 3;
    float FollowTime = 2;         ///< the longest that it follows the player before it attacks
    float FollowDistance = 5.25f; ///< within which it attacks at once
    float FollowTurnSpeed = 1;

    float KnockBackTime = 1.9665f;
    float StunTime = 7.5f;
    bool FreezesInStun = true;
    bool DiesByBlast = true;
    bool CarriesChain = true; ///< a homing smash turns its wreck into a weapon
};

} // namespace game
