#pragma once

#include "engine/animation/Channel.h"
#include "engine/data/Overlay.h"

namespace engine {

/// What a pose says of one target.
struct PoseEntry {
    AnimationTarget Target;
    const Data* Value = nullptr; ///< a value or a course
    bool Mirrored = false;
    bool Late = false; ///< by half a length
};

/// Flattens a pose, with its names, lists and pairs of joints, into one entry for each target.
std::vector<PoseEntry> ReadPose(const Data& pose, const Overlay& namedPoses, bool mirrored);

} // namespace engine
