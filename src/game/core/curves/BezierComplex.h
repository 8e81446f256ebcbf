#pragma once

#include "game/core/curves/Knot.h"

namespace game {

/// A Bezier curve in three parallel lists, over a parameter from 0 to 1 of which every segment takes an equal share.
/// It serves to bake a path's samples. With fewer than two nodes, points and tangents are zero.
struct BezierComplex {
    List<Vector3> nodes;
    List<Vector3> handlesA; ///< incoming
    List<Vector3> handlesB; ///< outgoing

    Vector3 GetPointAtTime(float t) const;

    /// Unit length.
    Vector3 GetTangentAtTime(float t) const;

    /// The length of the segment at `t`, measured over that many chords. 0 at the very end, where none begins.
    float GetSegmentLengthAtTime(float t, int chordCount) const;

    /// Points roughly `distance` apart, from end to end; in world space when the curve's object is given.
    List<Vector3> GetPointAtDistance(float distance, Ref<SceneObject> space = {}) const;

    /// The local tangents at those points.
    List<Vector3> GetTangentAtDistance(float distance) const;

    static void Register(ClassTable<BezierComplex>& table);

private:
    int SegmentCount() const { return Max(nodes.Count() - 1, 0); }
    CubicSegment Segment(int index) const;
    List<float> SampleTimes(float distance) const;
};

/// Holds a `BezierComplex` on a scene object.
class PolyBezier : public Component {
public:
    BezierComplex bez;

    void OnLoaded() override;
    static void Register(ClassTable<PolyBezier>& table);
};

} // namespace game
