#pragma once

#include "game/Engine.h"

namespace game {

/// A value that runs to and fro about zero at an even speed, resting at each end. It sets off toward the positive one.
struct Sweep {
    float Value = 0;
    bool IsMoving = true;
    bool Reverse = false; ///< bound for the negative end
    float WaitTime = 0;   ///< when it last stopped

    /// One frame's worth.
    void Advance(float reach, float speed, float restTime) {
        if (!IsMoving) {
            IsMoving = Since(WaitTime) > restTime;
            return;
        }
        const float end = Reverse ? -reach : reach;
        Value = MoveTowards(Value, end, speed * DeltaTime());
        if (Value != end) return;
        IsMoving = false;
        WaitTime = Now();
        Reverse = !Reverse;
    }
};

} // namespace game
