/*
 * Mixes poses slot by slot, each slot's weight telling how much it counts. CrossFadePose blends
 * poses within a layer, and LayPose then puts the layer over what lies below. Slots and targets
 * are matched by index, so the other pose and the targets must be at least as long as the pose
 * being changed.
 */
#include "engine/animation/PoseBuffer.h"

namespace engine {
namespace {

using Kind = AnimationTarget::Kind;

ChannelValue Numbers(Quaternion rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

ChannelValue Mixed(const PoseSlot& from, const PoseSlot& to, float t, Kind property) {
    // A flag changes at once, so that what a state shows is there from its first frame.
    if (t >= 1 || (property == Kind::Active && t > 0)) return to.Value;
    if (property == Kind::Rotation) return Numbers(Lerp(from.AsRotation(), to.AsRotation(), t));
    ChannelValue value;
    for (std::size_t part = 0; part < value.size(); ++part) value[part] = Lerp(from.Value[part], to.Value[part], t);
    return value;
}

ChannelValue Added(const PoseSlot& base, const PoseSlot& extra, Kind property) {
    if (property == Kind::Rotation) return Numbers(base.AsRotation() * extra.AsRotation());
    const Vector3 sum =
        property == Kind::Scale ? Scale(base.AsVector(), extra.AsVector()) : base.AsVector() + extra.AsVector();
    return {sum.x, sum.y, sum.z, 1};
}

} // namespace

PoseSlot PoseSlot::Sampled(const Channel& channel, float phase) {
    PoseSlot slot{channel.Sample(phase), 1};
    // Channels hold Euler angles; turning them into a quaternion here lets all later mixing work
    // on rotations.
    if (channel.Target.Property == Kind::Rotation) slot.Value = Numbers(Euler(slot.AsVector()));
    return slot;
}

void CrossFadePose(PoseBuffer& pose, const PoseBuffer& other, float t, std::span<const AnimationTarget> targets) {
    for (std::size_t index = 0; index < pose.size(); ++index) {
        PoseSlot& slot = pose[index];
        const float incoming = other[index].Weight * t;
        slot.Weight = slot.Weight * (1 - t) + incoming;
        // Dividing by the summed weight keeps a one-sided value whole: weights 0 and 1 at t 0.25
        // give weight 0.25 and a share of 1. An incoming weight above 0 also keeps the divisor
        // above 0.
        if (incoming > 0) slot.Value = Mixed(slot, other[index], incoming / slot.Weight, targets[index].Property);
    }
}

void LayPose(PoseBuffer& pose, const PoseBuffer& layer, float weight, bool additive,
             std::span<const AnimationTarget> targets) {
    for (std::size_t index = 0; index < pose.size(); ++index) {
        const float share = layer[index].Weight * weight;
        if (share <= 0) continue;
        PoseSlot& slot = pose[index];
        const AnimationTarget& target = targets[index];
        if (additive && target.IsTransform()) {
            // The share shrinks the layer's offset toward rest before it is added: a scale of 3 at
            // share 0.5 multiplies the base by 2.
            slot.Value =
                Added(slot, {Mixed(PoseSlot::AtRest(target), layer[index], share, target.Property)}, target.Property);
        } else {
            // Where nothing below has set a value there is nothing to mix with, so the layer's is
            // taken whole.
            slot.Value = Mixed(slot, layer[index], slot.Weight > 0 ? share : 1, target.Property);
        }
        slot.Weight = 1;
    }
}

} // namespace engine
