#pragma once

#include "game/Engine.h"

namespace game {

class BezierCurve;
class PlayerBase;

/// One flight along a line of rings: a straight approach, and then the line's curve to just past its last ring.
class LightDashRun {
public:
    enum class Outcome {
        Flying,
        Blocked,  ///< by a wall, during the approach
        Finished, ///< past the last ring
        Lost      ///< the line is gone, or has no direction
    };

    /// Picks the line of the nearest ring ahead. False, and nothing changes, without a ring on a curve in reach.
    /// With `runsOut`, a dash along the curve goes on to its end, past the last ring.
    bool Plan(PlayerBase& player, float reach, bool runsOut = false);
    void Start(PlayerBase& player);

    /// Holds the player and moves it on by one step.
    Outcome Step(PlayerBase& player, float topSpeed);

private:
    Outcome Approach(PlayerBase& player);
    Outcome Follow(PlayerBase& player);
    void LimitToLastRing(const PlayerBase& player, Vector3 heading);
    void Place(PlayerBase& player, Vector3 position, Vector3 heading) const;
    Vector3 Point() const;

    Ref<BezierCurve> Curve;
    float CurveLength = 0;
    float Direction = 1; ///< 1 along the curve, -1 against it
    bool GroundDash = false;
    bool IsOnCurve = false;
    bool RunsOut = false;
    Vector3 StartDirection, TargetDirection; ///< of the approach
    Vector3 StartPosition, TargetPosition;
    float StartTime = 0;
    float Speed = 0;

    // Fractions of the curve's length.
    float SplineTime = 0;
    float MinTime = 0, MaxTime = 1; ///< where the dash ends
};

} // namespace game
