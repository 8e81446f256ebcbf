/*
 * Turns progress, counted in clip lengths, into poses and event calls. Phase folds progress into 0
 * to 1, PoseAt samples the channels there, and SendEvents calls the methods whose times lie in the
 * stretch just played. PoseAt writes to the kept poses even on a const clip, so one clip must not
 * be sampled from two threads at once.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/reading/ClipReader.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A very fast loop sends no more than its last few rounds of events.
constexpr double MostLoopsPerFrame = 4;

void Send(const AnimationEvent& event, SceneObject& animated) {
    // Tested for each event, since an earlier one in the same frame may have destroyed or
    // deactivated the object.
    if (animated.IsDestroyed() || !animated.IsActive()) return;
    Argument argument;
    if (const auto* number = std::get_if<float>(&event.Value)) argument = *number;
    if (const auto* text = std::get_if<Name>(&event.Value)) argument = *text;
    for (SceneObject* receiver = &animated; receiver; receiver = receiver->Parent().Get()) {
        if (receiver->Send(event.Method, argument)) return;
    }
    LogWarning("{}: nothing receives the animation event {}", animated.Path(), event.Method);
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromData(const Data& data) {
    data.AllowOnly({"define", "poses", "length", "loop", "pose", "keys", "times", "ease", "mirror", "events"});
    return std::make_shared<AnimationClip>(ReadClip(Overlay(data), {}));
}

void AnimationClip::MakeRoomToShare() {
    for (SharedPose& pose : Recent) pose.Slots.resize(Channels.size());
}

// Sampling is a pure function of the channels and the phase, so a kept pose is exactly what sampling again gives.
std::span<const PoseSlot> AnimationClip::PoseAt(float phase) const {
    for (const SharedPose& pose : Recent) {
        if (pose.Phase == phase && pose.Slots.size() == Channels.size()) return pose.Slots;
    }
    // The kept poses are overwritten in turn. The returned span points into one of them, so use it
    // before asking for further phases.
    SharedPose& pose = Recent[Oldest];
    Oldest = (Oldest + 1) % SharedPoses;
    pose.Phase = phase;
    pose.Slots.resize(Channels.size());
    for (std::size_t index = 0; index < Channels.size(); ++index)
        pose.Slots[index] = PoseSlot::Sampled(Channels[index], phase);
    return pose.Slots;
}

float AnimationClip::Phase(double progress) const {
    // Progress 2.25 gives 0.25 in a loop and 1 otherwise.
    return Clamp01(static_cast<float>(Loop ? progress - std::floor(progress) : progress));
}

void AnimationClip::SendEvents(double from, double to, SceneObject& animated) const {
    if (Events.empty()) return;
    const double lastLoop = Loop ? std::floor(to) : 0;
    // Going from 0 to 10 in one frame starts at loop 6. The bound of 0 matters for a start at
    // JustBefore, whose floor is -1.
    const double firstLoop = std::max({0.0, Loop ? std::floor(from) : 0, lastLoop - MostLoopsPerFrame});
    for (int round = 0; round <= lastLoop - firstLoop; ++round) {
        for (const AnimationEvent& event : Events) {
            const double at = firstLoop + round + event.Time / Length;
            // Leaving out `from` and including `to` lets adjoining stretches send an event once.
            // In a loop from 0.9 to 1.2, an event a tenth of the way in falls at 0.1 and 1.1, and
            // only the second is sent.
            if (at > from && at <= to) Send(event, animated);
        }
    }
}

} // namespace engine
