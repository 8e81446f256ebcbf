/*
 * Walks a polyline by a parameter shared equally among its segments, so speed varies with segment
 * length. The length is summed once on construction and stays right because the points cannot
 * change afterwards, short of assigning a whole new polyline.
 */
#include "game/core/curves/LinearBez.h"

#include "game/core/curves/Knot.h"

namespace game {

LinearBez::LinearBez(List<Vector3> points) : knots(std::move(points)) {
    for (int index = 1; index < knots.Count(); ++index) length += Distance(knots[index - 1], knots[index]);
}

Vector3 LinearBez::GetPosition(float t) const {
    if (SegmentCount() == 0) return knots.OrNone(0);
    if (t >= 1) return knots.back();
    const auto [index, local] = LocateSegment(t, SegmentCount());
    return Lerp(knots[index], knots[index + 1], local);
}

Vector3 LinearBez::GetTangent(float t) const {
    if (SegmentCount() == 0) return Vector3::Zero;
    const int index = GetSegment(t);
    return Normalized(knots[index + 1] - knots[index]);
}

// Point 1 of 5 lies at 1 / 4 = 0.25.
float LinearBez::GetTime(int index) const {
    return InverseLerp(0, static_cast<float>(SegmentCount()), static_cast<float>(index));
}

// LocateSegment needs at least one segment, so a line without any reports segment 0.
int LinearBez::GetSegment(float t) const { return LocateSegment(t, Max(SegmentCount(), 1)).Index; }

} // namespace game
