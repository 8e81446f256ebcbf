/*
 * Evaluates a chain of cubic segments held as parallel lists, and samples it at roughly even
 * spacing. Point and tangent queries turn a time into a segment and a place within it, then
 * evaluate that segment. The two distance queries share one list of sample times, so for the same
 * distance their results match index by index. Sampling measures a whole segment for every step it
 * takes, so it costs far more than a single query.
 */
#include "game/core/curves/BezierComplex.h"

namespace game {
namespace {

constexpr int ChordsForSampling = 1000;

/// A finer step would be lost in rounding, and sampling would never end.
constexpr float FinestStep = 1e-6f;

/// Leaves the curve from anywhere on it.
constexpr float StepPastEnd = 2;

} // namespace

ENGINE_REGISTER(PolyBezier);

void PolyBezier::Register(ClassTable<PolyBezier>& table) { table.Field("bez", &PolyBezier::bez); }

void PolyBezier::OnLoaded() {
    // Segment indexes the handle lists by node number without checking, so lists of unequal length
    // are refused here, before a query can read past an end.
    if (bez.handlesA.Count() != bez.nodes.Count() || bez.handlesB.Count() != bez.nodes.Count()) {
        throw DataError("every node of a curve needs both of its handles");
    }
}

void BezierComplex::Register(ClassTable<BezierComplex>& table) {
    table.Field("nodes", &BezierComplex::nodes);
    table.Field("handlesA", &BezierComplex::handlesA);
    table.Field("handlesB", &BezierComplex::handlesB);
}

CubicSegment BezierComplex::Segment(int index) const {
    // A segment leaves its first node by the outgoing handle and reaches the next by that node's
    // incoming one. The first incoming and the last outgoing handle are therefore never read.
    return {nodes[index], handlesB[index], handlesA[index + 1], nodes[index + 1]};
}

Vector3 BezierComplex::GetPointAtTime(float t) const {
    if (SegmentCount() == 0) return Vector3::Zero;
    // With 5 nodes there are 4 segments, so t = 0.625 scales to 2.5: segment 2, halfway along. At
    // t = 1 the place is the end of segment 3, not the start of a fourth.
    const auto [index, local] = LocateSegment(t, SegmentCount());
    return Segment(index).Point(local);
}

Vector3 BezierComplex::GetTangentAtTime(float t) const {
    if (SegmentCount() == 0) return Vector3::Zero;
    const auto [index, local] = LocateSegment(t, SegmentCount());
    return Normalized(Segment(index).Derivative(local));
}

float BezierComplex::GetSegmentLengthAtTime(float t, int chordCount) const {
    // The 1 keeps the step in SampleTimes finite for a lone node, which has no segment to measure.
    if (SegmentCount() == 0) return 1;
    if (t >= 1) return 0;

    const CubicSegment segment = Segment(LocateSegment(t, SegmentCount()).Index);
    float length = 0;
    Vector3 previous = segment.Start;
    for (int chord = 1; chord <= chordCount; ++chord) {
        const Vector3 point = segment.Point(static_cast<float>(chord) / static_cast<float>(chordCount));
        length += Distance(previous, point);
        previous = point;
    }
    return length;
}

List<float> BezierComplex::SampleTimes(float distance) const {
    // The negated test also turns away a distance that is not a number.
    if (!(distance > 0) || nodes.empty()) return {};
    const float share = distance / static_cast<float>(nodes.Count());
    const auto stepAt = [&](float t) {
        const float length = GetSegmentLengthAtTime(t, ChordsForSampling);
        // With 5 nodes, a distance of 2 and a segment 10 long, the share is 0.4 and the step 0.04.
        // A length of 0, as at t = 1, gives a step that ends the loops instead of a division by
        // zero.
        return length > 0 ? Clamp(share / length, FinestStep, StepPastEnd) : StepPastEnd;
    };

    // Every step is stretched by what plain stepping leaves short of the end.
    float reached = 0;
    // A dry run that finds the last plain time not past 1. With steps of 0.3 it reaches 0.9, so
    // the stretch is 1.1 and the samples fall at 0, 0.33, 0.66 and 0.99.
    for (float next = stepAt(0); next <= 1; next += stepAt(next)) reached = next;
    const float stretch = 1 + (1 - reached);

    List<float> times;
    bool passedEnd = false;
    for (float plain = 0, stretched = 0; plain <= 1;) {
        // The first sample past 1 only sets the flag; a second one moves plain to the end, so that
        // the next step finishes the loop. Such times still give the curve's end, because
        // LocateSegment clamps them.
        if (stretched > 1 && std::exchange(passedEnd, true)) plain = 1;
        times.push_back(stretched);
        // Steps are measured at the plain time, not the stretched one, so this loop repeats the
        // steps of the dry run that the stretch was worked out from.
        const float step = stepAt(plain);
        plain += step;
        stretched += step * stretch;
    }
    return times;
}

List<Vector3> BezierComplex::GetPointAtDistance(float distance, Ref<SceneObject> space) const {
    List<Vector3> points;
    for (const float t : SampleTimes(distance)) {
        const Vector3 point = GetPointAtTime(t);
        points.push_back(space ? space->TransformPoint(point) : point);
    }
    return points;
}

List<Vector3> BezierComplex::GetTangentAtDistance(float distance) const {
    List<Vector3> tangents;
    for (const float t : SampleTimes(distance)) tangents.push_back(GetTangentAtTime(t));
    return tangents;
}

} // namespace game
