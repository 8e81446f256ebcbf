#pragma once

#include "game/core/curves/Knot.h"

namespace game {

/// The curve of rails, paths and rides: a chain of cubic segments, addressed by the fraction `t` of its arc length
/// (clamped to 0..1). With fewer than two knots it has no length or direction, and lies at its object's origin.
class BezierCurve : public Component {
public:
    // Instead of "knots", data may name a track, in this object's local space, for the curve to follow.
    Asset<engine::Track> Track;
    float From = 0;          ///< distance along the track
    std::optional<float> To; ///< the track's end when left out; below `From`, the curve runs backwards
    Vector3 Offset;          ///< from the track's centre line, in its own frame

    /// The curve on the active object of that name or path; none when either is missing.
    static Ref<BezierCurve> Find(std::string_view path);

    const List<Knot>& Knots() const { return knots; }

    /// Replaces the knots and measures the curve again.
    void SetKnots(List<Knot> newKnots);

    /// In local units.
    float Length() const { return lookup.back(); }
    Vector3 GetPosition(float t, bool worldSpace = true) const;

    /// The unit direction of travel.
    Vector3 GetTangent(float t, bool worldSpace = true) const;

    /// The nearest of `accuracy` (5 to 1000) evenly spaced fractions. The very end, 1, is never among them.
    float FindNearestPointToProgress(Vector3 worldPosition, float accuracy = 100) const;

    // The raw parameter `u` gives every segment an equal share of 0..1, whatever its length.

    /// The arc length up to each of evenly spaced raw parameters.
    const List<float>& LookupTable() const { return lookup; }
    float GetUnscaledTime(float t) const;
    Vector3 InterpolatePosition(float u) const;

    void OnLoaded() override;
    static void Register(ClassTable<BezierCurve>& table);

private:
    int SegmentCount() const { return Max(knots.Count() - 1, 0); }
    CubicSegment Segment(int index) const;
    void Parametrize();

    List<Knot> knots;
    List<float> lookup{0.0f};
};

} // namespace game
