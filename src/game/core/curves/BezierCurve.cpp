/*
 * Lets callers address a chain of cubic segments by the fraction of arc length travelled. Loading
 * takes the knots from data or from a track, shapes their handles, and then measures the curve
 * into a table of running chord lengths. Position and tangent queries first turn their fraction
 * into a raw parameter through that table, then evaluate the segment found there. The table must
 * be rebuilt whenever the knots change, or lengths and positions would no longer agree.
 */
#include "game/core/curves/BezierCurve.h"

#include "game/core/curves/KnotEditing.h"

namespace game {
namespace {

constexpr int ChordsPerSegment = 25;

/// Units. Bounds the number of knots that a slip in data can ask for.
constexpr float LongestTrackStretch = 100'000;

// An accuracy of 100 gives steps of 0.01. From 1000 up the step stays at 0.001, and at 5 or below,
// zero and negatives included, it is 0.2, so the search loop always advances.
float AccuracyToStepSize(float accuracy) {
    constexpr float Finest = 0.001f, Coarsest = 0.2f;
    return accuracy > 0 ? Clamp(1 / accuracy, Finest, Coarsest) : Coarsest;
}

} // namespace

ENGINE_REGISTER(BezierCurve);

void BezierCurve::Register(ClassTable<BezierCurve>& table) {
    table.Field("knots", &BezierCurve::knots);
    table.Field("Track", &BezierCurve::Track);
    table.Field("From", &BezierCurve::From);
    table.Field("To", &BezierCurve::To);
    table.Field("Offset", &BezierCurve::Offset);
    table.ReadOnly("length", &BezierCurve::Length);
}

void BezierCurve::OnLoaded() {
    if (Track) {
        const float to = To.value_or(Track->Length());
        if (!knots.empty()) throw DataError("a curve takes either knots or a track");
        // Written as a negation so that a stretch that is not a number is refused too.
        if (!(Abs(to - From) <= LongestTrackStretch)) throw DataError("a curve's stretch of track is too long");
        knots = KnotsAlong(*Track, From, to, Offset);
    }
    // Handles shape the curve, so they are settled before it is measured. Knots made from a track
    // are of type Free and pass through unchanged.
    for (int index = 0; index < knots.Count(); ++index) UpdateKnot(knots, index);
    Parametrize();
}

Ref<BezierCurve> BezierCurve::Find(std::string_view path) {
    const auto holder = FindObject(path);
    return holder ? holder->GetComponent<BezierCurve>() : nullptr;
}

void BezierCurve::SetKnots(List<Knot> newKnots) {
    knots = std::move(newKnots);
    // Handles are taken as given, whatever the type of their knot; a caller that wants them shaped
    // runs UpdateKnot first.
    Parametrize();
}

void BezierCurve::Parametrize() {
    const int chordCount = ChordsPerSegment * SegmentCount();
    // The leading 0 keeps the table from ever being empty, which Length relies on. Three knots
    // make 50 chords and so 51 entries; fewer than two knots leave just the 0.
    lookup.assign(1, 0);
    Vector3 previous = InterpolatePosition(0);
    for (int chord = 1; chord <= chordCount; ++chord) {
        const Vector3 point = InterpolatePosition(static_cast<float>(chord) / static_cast<float>(chordCount));
        lookup.push_back(lookup.back() + Distance(previous, point));
        previous = point;
    }
}

CubicSegment BezierCurve::Segment(int index) const {
    const Knot &start = knots[index], &end = knots[index + 1];
    return {start.position, start.ctrl2, end.ctrl1, end.position};
}

Vector3 BezierCurve::InterpolatePosition(float u) const {
    if (SegmentCount() == 0) return Vector3::Zero;
    const auto [index, local] = LocateSegment(u, SegmentCount());
    return Segment(index).Point(local);
}

float BezierCurve::GetUnscaledTime(float t) const {
    t = Clamp01(t);
    // Both ends are returned exactly, free of rounding from the table.
    if (t == 0 || t == 1) return t;
    if (!(Length() > 0)) return 0;

    const float target = Length() * t;
    // Leaving out the first and last entries means the result always has an entry before it and is
    // itself an entry, even if rounding puts the target at the full length.
    const auto above = std::lower_bound(lookup.begin() + 1, lookup.end() - 1, target);
    const auto chordsBefore = static_cast<float>(above - lookup.begin() - 1);
    // Whole chords passed plus the part of the current one, over the number of chords. For a table
    // of 0, 1, 4 and t = 0.5 the target is 2: one chord is passed and a third of the next, so the
    // result is 1.333 / 2, about 0.667.
    return (chordsBefore + InverseLerp(above[-1], *above, target)) / static_cast<float>(lookup.Count() - 1);
}

Vector3 BezierCurve::GetPosition(float t, bool worldSpace) const {
    const Vector3 point = InterpolatePosition(GetUnscaledTime(t));
    return worldSpace ? Object().TransformPoint(point) : point;
}

Vector3 BezierCurve::GetTangent(float t, bool worldSpace) const {
    if (SegmentCount() == 0) return Vector3::Zero;
    const auto [index, local] = LocateSegment(GetUnscaledTime(t), SegmentCount());
    const Vector3 direction = Normalized(Segment(index).Derivative(local));
    return worldSpace ? Object().TransformDirection(direction) : direction;
}

float BezierCurve::FindNearestPointToProgress(Vector3 worldPosition, float accuracy) const {
    const float step = AccuracyToStepSize(accuracy);
    float nearest = -1;
    float leastSquaredDistance = Infinity;
    for (float t = 0; t < 1; t += step) {
        const float squaredDistance = SquaredLength(worldPosition - GetPosition(t));
        // The strict comparison keeps the earliest of equally near points, such as the start of a
        // closed loop. Squared distances order the same way as distances and need no root.
        if (squaredDistance < leastSquaredDistance) {
            nearest = t;
            leastSquaredDistance = squaredDistance;
        }
    }
    return nearest;
}

} // namespace game
