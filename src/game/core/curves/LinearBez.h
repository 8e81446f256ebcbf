#pragma once

#include "game/Engine.h"

namespace game {

/// A polyline over a parameter from 0 to 1, of which every segment takes an equal share, whatever its length.
class LinearBez {
public:
    LinearBez() = default;
    explicit LinearBez(List<Vector3> points);

    const List<Vector3>& Knots() const { return knots; }
    float Length() const { return length; }
    Vector3 GetPosition(float t) const;

    /// The unit direction of the segment at `t`.
    Vector3 GetTangent(float t) const;

    /// The parameter of a point. An index beyond either end counts as that end.
    float GetTime(int index) const;
    int GetSegment(float t) const;

private:
    int SegmentCount() const { return Max(knots.Count() - 1, 0); }

    List<Vector3> knots;
    float length = 0;
};

} // namespace game
