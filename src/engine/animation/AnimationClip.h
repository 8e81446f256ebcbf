#pragma once

#include "engine/animation/Channel.h"
#include "engine/data/Resources.h"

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

    /// Sends the events that lie after `from` and up to `to`, both counted in lengths.
    void SendEvents(double from, double to, SceneObject& animated) const;
};

} // namespace engine
