/*
 * Builds and reshapes knot lists without measuring anything, so a curve sees the result only once
 * it is given the list. New knots are of type Free, which UpdateKnot leaves alone. The track
 * conversion fits handles to the track itself instead of using the editing helpers.
 */
#include "game/core/curves/KnotEditing.h"

namespace game {
namespace {

/// Units. Close enough to follow the tightest loop of a road within a few hundredths.
constexpr float TrackKnotSpacing = 3;

/// A knot three units past `end`, with handles one unit long; `ctrl1` faces `end`.
Knot KnotBeyond(Vector3 end, Vector3 beforeEnd) {
    const Vector3 direction = Normalized(end - beforeEnd);
    return {end + 3 * direction, end + 2 * direction, end + 4 * direction};
}

Knot KnotBetween(const Knot& before, const Knot& after) {
    const Vector3 middle = (before.position + after.position) / 2;
    return {middle, middle + Normalized(before.ctrl2 - middle), middle + Normalized(after.ctrl1 - middle)};
}

void PointHandlesAtNeighbours(List<Knot>& knots, int index) {
    constexpr float Reach = 0.25f;
    Knot& knot = knots[index];
    // A quarter of the way to a neighbour 8 units off puts the handle 2 units from the knot. The
    // first and last knots lack a neighbour on one side and keep that handle.
    if (knots.HasIndex(index - 1)) knot.ctrl1 = Lerp(knot.position, knots[index - 1].position, Reach);
    if (knots.HasIndex(index + 1)) knot.ctrl2 = Lerp(knot.position, knots[index + 1].position, Reach);
}

void AlignHandles(Knot& knot) {
    // Half the span between the handles goes to each side, so they end up equally long and
    // opposite. For a knot at 0 with handles at -1 and 3, they become -2 and 2.
    const Vector3 handle = (knot.ctrl2 - knot.ctrl1) / 2;
    knot.ctrl1 = knot.position - handle;
    knot.ctrl2 = knot.position + handle;
}

} // namespace

List<Knot> DefaultKnots() { return {{{-2, 0, 0}, {-3, 0, 0}, {-1, 1, 0}}, {{2, 0, 0}, {1, -1, 0}, {3, 0, 0}}}; }

void AddKnot(List<Knot>& knots) {
    // The direction comes from the last two knots, hence the need for at least two.
    knots.push_back(KnotBeyond(knots.back().position, knots[knots.Count() - 2].position));
}

void InsertKnot(List<Knot>& knots, int index) {
    if (index >= knots.Count()) return AddKnot(knots);

    Knot knot =
        index == 0 ? KnotBeyond(knots[0].position, knots[1].position) : KnotBetween(knots[index - 1], knots[index]);
    // KnotBeyond points ctrl1 at the old end, but a new first knot leads into the curve, so ctrl2
    // has to face it.
    if (index == 0) std::swap(knot.ctrl1, knot.ctrl2);
    knots.insert(knots.begin() + index, knot);
}

void UpdateKnot(List<Knot>& knots, int index) {
    using enum Knot::HandleType;
    const Knot::HandleType type = knots[index].type;
    // For Auto, pointing comes first and aligning evens out the result; the other way round, the
    // handles would be pulled out of line again.
    if (type == Broken || type == Auto) PointHandlesAtNeighbours(knots, index);
    if (type == Aligned || type == Auto) AlignHandles(knots[index]);
}

List<Knot> KnotsAlong(const Track& track, float from, float to, Vector3 offset) {
    // A stretch of 10 gives 4 segments of 2.5. An empty stretch still gives one segment, with two
    // knots on the same spot and a length of 0.
    const int segmentCount = Max(CeilToInt(Abs(to - from) / TrackKnotSpacing), 1);
    const float step = (to - from) / static_cast<float>(segmentCount);
    const auto pointAt = [&](float distance) { return track.At(distance) * offset; };

    List<Knot> knots;
    for (int index = 0; index <= segmentCount; ++index) {
        // The chord over the surrounding third of a segment is a handle of just the right length and direction.
        const float distance = from + step * static_cast<float>(index);
        // The step is negative when the curve runs backwards, which turns the handles round as
        // well. For a step of 2.5 the samples lie about 0.42 either side, and at the end knots one
        // of them falls just outside the stretch.
        const Vector3 handle = pointAt(distance + step / 6) - pointAt(distance - step / 6);
        const Vector3 position = pointAt(distance);
        knots.push_back({position, position - handle, position + handle});
    }
    return knots;
}

} // namespace game
