#pragma once

#include "engine/animation/Channel.h"
#include "engine/math/Quaternion.h"

#include <span>

namespace engine {

/// What animation says of one target at one moment.
struct PoseSlot {
    ChannelValue Value{}; ///< a rotation is a quaternion here
    float Weight = 0;     ///< 0 says nothing, and leaves the target to what lies below

    static PoseSlot Sampled(const Channel& channel, float phase);
    static PoseSlot AtRest(const AnimationTarget& target) {
        return {target.Neutral(), target.IsTransform() ? 1.0f : 0};
    }

    Vector3 AsVector() const { return {Value[0], Value[1], Value[2]}; }
    Quaternion AsRotation() const { return {Value[0], Value[1], Value[2], Value[3]}; }
};

/// One slot for each target of a graph.
using PoseBuffer = std::vector<PoseSlot>;

/// Moves `pose` the share `t` of the way to `other`. A target that only one of them keys keeps its value, and
/// fades by its weight.
void CrossFadePose(PoseBuffer& pose, const PoseBuffer& other, float t, std::span<const AnimationTarget> targets);

/// Lays a layer's pose over `pose`, or adds it.
void LayPose(PoseBuffer& pose, const PoseBuffer& layer, float weight, bool additive,
             std::span<const AnimationTarget> targets);

} // namespace engine
