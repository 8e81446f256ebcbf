/*
 * Turns two edge curves into paired samples and answers where a player is on the lane between
 * them. UpdatePath fills the three arrays together; the searches then find a sample index in one
 * array, and PathDist uses the same index in the others. That works only while all three have
 * equal counts, so they must be rebuilt together. OnVolumeStay hands grounded players over to the
 * path.
 */
#include "game/objects/paths/PathSystem.h"

#include "game/core/curves/BezierCurve.h"
#include "game/core/helpers/Math3D.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

/// The squared distances between which a sample counts.
struct Reach {
    float Least, Most;
};
// Being squared, these limits mean about 0.32 to 15.8 units here and 0.71 to 10 units for the
// centre.
constexpr Reach LineReach{0.1f, 250};
constexpr Reach CentreReach{0.5f, 100};

/// Share of the lane. A much smaller step would be lost in the sum, and the sampling would never end.
constexpr float LeastSampleStep = 1e-5f;

int NearestAhead(const List<Vector3>& points, Vector3 position, Vector3 direction, Reach reach) {
    int nearest = -1;
    for (int index = 0; index < points.Count(); ++index) {
        const Vector3 offset = points[index] - position;
        const float squaredDistance = SquaredLength(offset);
        // The dot product drops samples behind or exactly abreast of the position. Those too close
        // are dropped as well, so a runner standing on a sample is sent to the next one.
        if (squaredDistance <= reach.Least || squaredDistance >= reach.Most || Dot(offset, direction) <= 0) continue;
        nearest = index;
        // Each hit shrinks the limit, so only a nearer sample can replace it; of two equally near,
        // the first stays. An empty list gives -1.
        reach.Most = squaredDistance;
    }
    return nearest;
}

} // namespace

ENGINE_REGISTER(PathSystem);

void PathSystem::Register(ClassTable<PathSystem>& table) {
    table.Base<ObjectBase>();
    table.Field("LeftSpline", &PathSystem::LeftSpline);
    table.Field("RightSpline", &PathSystem::RightSpline);
    table.Field("CanJumpOff", &PathSystem::CanJumpOff);
    table.Field("YOffset", &PathSystem::YOffset);
    table.Field("Distance", &PathSystem::Distance);
}

void PathSystem::UpdatePath() {
    // Cleared first, so that a lane lacking a curve ends up with empty arrays, not with old
    // samples.
    LeftPathArray = CenterPathArray = RightPathArray = {};
    if (!LeftSpline || !RightSpline) return;
    // Both edges are sampled with the mean length, which gives them the same step and count even
    // when a bend makes one longer: 90 and 110 are both treated as 100.
    const float length = (LeftSpline->Length() + RightSpline->Length()) / 2;
    LeftPathArray = BezierToPathData(*LeftSpline, length, Distance);
    RightPathArray = BezierToPathData(*RightSpline, length, Distance);
    CenterPathArray = PathDataCenter(LeftPathArray.position.Count(), LeftPathArray, RightPathArray);
}

PathData PathSystem::BezierToPathData(const BezierCurve& curve, float length, float distance) {
    PathData edge;
    if (length <= 0 || distance <= 0) return edge;
    const auto sample = [&](float time) {
        edge.position.push_back(curve.GetPosition(time));
        // For an edge, `normal` holds the curve's tangent; PathDataCenter needs it to work out the
        // real normal.
        edge.normal.push_back(curve.GetTangent(time));
    };
    const float step = Max(distance / length, LeastSampleStep);
    for (float time = 0; time < 1; time += step) sample(time);
    // The loop stops short of 1, so the end is added by hand. Length 10 and distance 4 give 0,
    // 0.4, 0.8 and 1, the last gap being shorter.
    sample(1);
    return edge;
}

PathData PathSystem::PathDataCenter(int count, const PathData& left, const PathData& right) {
    PathData centre;
    for (int index = 0; index < count; ++index) {
        const Vector3 along = Normalized(left.normal[index] + right.normal[index]);
        centre.position.push_back((left.position[index] + right.position[index]) / 2);
        // Along crossed with across points off the running side, where PathLane stands its
        // triggers; swapping the factors would turn it to the back.
        centre.normal.push_back(Cross(along, Normalized(right.position[index] - left.position[index])));
    }
    return centre;
}

PathData PathSystem::BuildPathData(float distance) const {
    PathData line = CenterPathArray;
    for (int index = 0; index < line.position.Count(); ++index) {
        const Vector3 left = LeftPathArray.position[index];
        // The inverse of PathDist: on a lane 6 wide, 0.25 lies 1.5 from the left edge. The normals
        // stay those of the centre.
        line.position[index] = left + (RightPathArray.position[index] - left) * distance;
    }
    return line;
}

int PathSystem::FindClosestPoint(const PathData& pathData, Vector3 position, Vector3 direction) {
    return NearestAhead(pathData.position, position, direction, LineReach);
}

int PathSystem::FindClosestPointCenter(Vector3 position, Vector3 direction) const {
    return NearestAhead(CenterPathArray.position, position, direction, CentreReach);
}

float PathSystem::PathDist(Vector3 position, Vector3 direction) const {
    const int index = FindClosestPointCenter(position, direction);
    if (index < 0) return -1;
    const Vector3 left = LeftPathArray.position[index], right = RightPathArray.position[index];
    const Vector3 abreast = Math3D::ClosestPointOnLine(left, right, position);
    return InverseLerp(0, Length(right - left), Length(abreast - left));
}

void PathSystem::OnVolumeStay(Collider& other) {
    const auto player = GetLivingPlayer(other);
    // This runs on stays, not only on entry, so a player who comes in through the air is picked up
    // once they touch the ground.
    if (!player || !player->IsGrounded() || player->GetState() == "ChainJump") return;
    player->OnPathEnter(*this, CanJumpOff, YOffset);
}

} // namespace game
