#include "game/core/curves/Knot.h"

namespace game {

void Decode(const Data& data, Knot& knot) {
    data.AllowOnly({"position", "ctrl1", "ctrl2", "type"});
    knot.position = DecodedOr(data, "position", Vector3::Zero);
    knot.ctrl1 = DecodedOr(data, "ctrl1", knot.position);
    knot.ctrl2 = DecodedOr(data, "ctrl2", knot.position);
    knot.type = DecodedOr(data, "type", Knot::HandleType::Free);
}

Vector3 CubicSegment::Point(float v) const {
    // Rounding would give a segment that is a single point some length, and its users would try to travel it.
    if (Start == End && StartHandle == Start && EndHandle == End) return Start;
    const float w = 1 - v;
    return w * w * w * Start + 3 * v * w * w * StartHandle + 3 * v * v * w * EndHandle + v * v * v * End;
}

Vector3 CubicSegment::Derivative(float v) const {
    const float w = 1 - v;
    return 3 * w * w * (StartHandle - Start) + 6 * v * w * (EndHandle - StartHandle) + 3 * v * v * (End - EndHandle);
}

SegmentPlace LocateSegment(float t, int segmentCount) {
    const float scaled = Clamp01(t) * static_cast<float>(segmentCount);
    const int index = Min(TruncateToInt(scaled), segmentCount - 1);
    return {index, scaled - static_cast<float>(index)};
}

} // namespace game
