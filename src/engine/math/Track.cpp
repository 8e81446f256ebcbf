/*
 * Both builders turn a shape into poses at close intervals, each paired with its distance from the
 * start. At and Nearest then work on those samples alone, searching the distances, so the two
 * vectors must stay equal in length and the distances in ascending order. FromPieces adds up turns
 * and steps piece by piece, while ThroughPoints fits a cubic between each pair of points.
 */
#include "engine/math/Track.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float SampleSpacing = 0.25f;

// At least one, so that even a piece of zero length gets its end sample. A length of 0.9 gives 4
// steps.
int SampleCount(float length) { return Max(1, CeilToInt(length / SampleSpacing)); }
float Eased(float t) { return SmoothStep(0, 1, t); }
// The derivative of Eased. It is zero at 0 and 1, so a sideways or upward shift does not bend the
// direction where pieces meet.
float EasedSlope(float t) { return 6 * t * (1 - t); }

/// The Euler angles a fraction of the way through a piece.
Vector3 AnglesWithin(const Track::Piece& piece, Vector3 startAngles, float t) {
    // Pitch and bank are negated because positive Euler angles lower the nose and raise the right
    // edge. Bank is eased, while pitch and turn progress evenly.
    return startAngles + Vector3{-piece.Pitch * t, piece.Turn * t, -piece.Bank * Eased(t)};
}

/// A cubic from `from` to `to` with the given end velocities.
struct Hermite {
    // Velocities are per unit of t, which covers the whole segment, not per unit of distance.
    Vector3 From, FromVelocity, To, ToVelocity;

    Vector3 Position(float t) const {
        return LerpUnclamped(From, To, Eased(t)) + (FromVelocity * (1 - t) - ToVelocity * t) * (t * (1 - t));
    }
    Vector3 Velocity(float t) const {
        return (To - From) * EasedSlope(t) + FromVelocity * ((1 - t) * (1 - 3 * t)) + ToVelocity * (t * (3 * t - 2));
    }
};

Vector3 DirectionThrough(std::span<const Vector3> points, std::size_t index) {
    // At either end one neighbour is the point itself; that difference is zero and the other chord
    // alone sets the direction.
    const Vector3 before = points[index > 0 ? index - 1 : 0], after = points[std::min(index + 1, points.size() - 1)];
    return Normalized(Normalized(points[index] - before) + Normalized(after - points[index]));
}

} // namespace

Track Track::FromPieces(Vector3 start, Vector3 angles, std::span<const Piece> pieces) {
    Track track;
    track.Samples.push_back({start, Euler(angles)});
    track.Distances.push_back(0);
    for (const Piece& piece : pieces) {
        const Vector3 origin = track.Samples.back().Position;
        const float startDistance = track.Length();
        // Uses the heading at the start of the piece without its pitch or bank, so Shift stays
        // level and Rise is straight up.
        const Vector3 drift = Euler(0, angles.y, 0) * Vector3{piece.Shift, piece.Rise, 0};
        const int count = SampleCount(piece.Length);
        Vector3 travelled;
        for (int sample = 1; sample <= count; ++sample) {
            const float t = static_cast<float>(sample) / count;
            // Steps along the direction at the middle of each interval, which follows a bend more
            // closely than either end would. With 4 steps and a Turn of 90, the first step heads
            // 11.25 degrees off the start.
            travelled += Euler(AnglesWithin(piece, angles, t - 0.5f / count)) * Vector3{0, 0, piece.Length / count};
            const Quaternion frame = Euler(AnglesWithin(piece, angles, t));
            // The derivative of the position below, so that the pose faces where the line really
            // goes once the drift is added.
            const Vector3 velocity = frame * Vector3{0, 0, piece.Length} + drift * EasedSlope(t);
            track.Samples.push_back(
                {origin + travelled + drift * Eased(t), LookRotation(velocity, frame * Vector3::Up)});
            // Counts Length only; Shift and Rise add no distance.
            track.Distances.push_back(startDistance + piece.Length * t);
        }
        // Carries the plain sums forward, not the last sample's rotation, which also contains the
        // drift's tilt.
        angles = AnglesWithin(piece, angles, 1);
    }
    return track;
}

Track Track::ThroughPoints(std::span<const Vector3> points) {
    Track track;
    if (points.empty()) return track;
    track.Samples.push_back({points[0], LookRotation(DirectionThrough(points, 0))});
    track.Distances.push_back(0);
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const float chord = Distance(points[index], points[index + 1]);
        // Scaling the unit directions by the chord suits the end velocities to the spacing of the
        // points.
        const Hermite segment{points[index], DirectionThrough(points, index) * chord, points[index + 1],
                              DirectionThrough(points, index + 1) * chord};
        const int count = SampleCount(chord);
        for (int sample = 1; sample <= count; ++sample) {
            const float t = static_cast<float>(sample) / count;
            const Pose previous = track.Samples.back();
            const Vector3 direction = Normalized(segment.Velocity(t));

            // Near the vertical, "upright" means nothing: carry the last frame on.
            const Vector3 up = Abs(direction.y) > 0.98f ? previous.Rotation * Vector3::Up : Vector3::Up;
            track.Samples.push_back({segment.Position(t), LookRotation(direction, up)});
            // Sums straight gaps between samples, as the cubic has no simple formula for its
            // length.
            track.Distances.push_back(track.Length() + Distance(previous.Position, segment.Position(t)));
        }
    }
    return track;
}

Pose Track::At(float distance) const {
    if (Samples.empty()) return {};
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(Distances, distance) - Distances.begin());
    // `distance` is negative here, so this moves backward along the first pose's own z.
    if (next == 0) return Samples.front() * Pose{{0, 0, distance}, {}};
    // The exact end also lands here, with nothing left to add.
    if (next == Samples.size()) return Samples.back() * Pose{{0, 0, distance - Length()}, {}};
    const Pose &from = Samples[next - 1], &to = Samples[next];
    const float t = InverseLerp(Distances[next - 1], Distances[next], distance);
    return {Lerp(from.Position, to.Position, t), Lerp(from.Rotation, to.Rotation, t)};
}

float Track::Nearest(Vector3 point, float from, float to) const {
    // Starts from the pose at `from` itself, which may lie between samples. Beyond that only
    // samples are compared, so the answer is as fine as their spacing.
    float best = Clamp(from, 0.0f, Length());
    float bestGap = SquaredLength(At(best).Position - point);
    auto index = static_cast<std::size_t>(std::ranges::lower_bound(Distances, from) - Distances.begin());
    for (; index < Samples.size() && Distances[index] <= to; ++index) {
        const float gap = SquaredLength(Samples[index].Position - point);
        // On a tie the earlier distance stays.
        if (gap >= bestGap) continue;
        best = Distances[index];
        bestGap = gap;
    }
    return best;
}

} // namespace engine
