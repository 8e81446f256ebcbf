#pragma once

#include "game/core/curves/PathData.h"
#include "game/objects/ObjectBase.h"

namespace game {

class BezierCurve;

/// A lane between two curves. A player who stands in its trigger runs it to the end, without steering.
class PathSystem : public ObjectBase {
public:
    Ref<BezierCurve> LeftSpline;
    Ref<BezierCurve> RightSpline;
    bool CanJumpOff = false;
    float YOffset = 0;  ///< lifts the runner above the lane
    float Distance = 1; ///< between samples

    // Samples pair up by their fraction of the edges. All three are empty for a lane without length.
    PathData LeftPathArray;
    PathData CenterPathArray;
    PathData RightPathArray;

    /// Samples the curves where they are now.
    void UpdatePath();

    /// Where `position` lies across the lane just ahead: 0 at the left edge, 1 at the right, -1 with no lane ahead.
    float PathDist(Vector3 position, Vector3 direction) const;

    /// The line at that fraction across the lane.
    PathData BuildPathData(float distance) const;

    /// The nearest sample ahead of `position`, or -1.
    static int FindClosestPoint(const PathData& pathData, Vector3 position, Vector3 direction);
    int FindClosestPointCenter(Vector3 position, Vector3 direction) const;

    /// Samples an edge as if it were `length` long.
    static PathData BezierToPathData(const BezierCurve& curve, float length, float distance);
    static PathData PathDataCenter(int count, const PathData& left, const PathData& right);

    void OnCreated() override { UpdatePath(); }
    void OnVolumeStay(Collider& other) override;
    static void Register(ClassTable<PathSystem>& table);
};

} // namespace game
