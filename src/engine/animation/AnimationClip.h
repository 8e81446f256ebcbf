#pragma once

#include "engine/animation/PoseBuffer.h"
#include "engine/data/Resources.h"

#include <array>
#include <span>
#include <variant>

namespace engine {

class SceneObject;

/// Progress from which a clip that has just begun sends its events, so that those at its very start count.
inline constexpr double JustBefore = -1e-9;

/// Calls a registered method when play passes its time.
struct AnimationEvent {
    float Time = 0; ///< seconds
    Name Method;
    std::variant<std::monostate, float, Name> Value;
};

/// Values over time for the joints and fields below an object. docs/animation.md gives the format.
struct AnimationClip {
    static constexpr std::string_view Extension = ".clip.json";
    static std::shared_ptr<AnimationClip> FromData(const Data& data);

    float Length = 1; ///< seconds
    bool Loop = false;
    std::vector<Channel> Channels;
    std::vector<AnimationEvent> Events; ///< in order of time

    /// How far through the clip play is, 0 to 1, after `progress` lengths.
    float Phase(double progress) const;

    /// The pose at a phase, a slot for each channel. Whatever plays the clip in step with another, as a row of
    /// pickups that began together does, shares its pose: the last few phases asked for are kept.
    std::span<const PoseSlot> PoseAt(float phase) const;

    /// Makes the room in which poses are shared, so that playing allocates nothing. Reading a clip does this.
    void MakeRoomToShare();

    /// Sends the events that lie after `from` and up to `to`, both counted in lengths.
    void SendEvents(double from, double to, SceneObject& animated) const;

private:
    struct SharedPose {
        float Phase = -1; ///< none yet
        PoseBuffer Slots;
    };
    static constexpr std::size_t SharedPoses = 4;

    mutable std::array<SharedPose, SharedPoses> Recent;
    mutable std::size_t Oldest = 0;
};

} // namespace engine
