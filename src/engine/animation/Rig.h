#pragma once

#include "engine/animation/PoseBuffer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Animation targets as found below one object, with the pose in which they rest.
class Rig {
public:
    Rig() = default;

    /// Takes the present pose as the rest pose. A target that is missing is a warning, unless `partial`.
    Rig(SceneObject& root, std::span<const AnimationTarget> targets, bool partial);

    /// Adds one target as the constructor does.
    void Add(SceneObject& root, const AnimationTarget& target, bool partial);

    /// Forgets every target but keeps the room for them, which `Reserve` can make ahead of play.
    void Clear() { Bindings.clear(); }
    void Reserve(std::size_t count) { Bindings.reserve(count); }

    /// A complaint when the joint or component of a target is not below `root`.
    static std::optional<std::string> WhatIsMissing(SceneObject& root, const AnimationTarget& target);

    /// Poses one target. A slot without weight returns a joint to rest, and leaves a field alone.
    void Write(std::size_t index, const PoseSlot& slot);
    void ReturnToRest();

private:
    struct Binding {
        AnimationTarget Target;
        Ref<SceneObject> Joint;
        Ref<Component> Holder; ///< of a field
        Vector3 RestVector;
        Quaternion RestRotation;
        bool RestActive = true;
        std::size_t Width = ChannelValue().size(); ///< the first write narrows it to the numbers that the field takes
    };

    static Binding Bind(SceneObject& root, const AnimationTarget& target);
    static void WriteField(Binding& binding, const PoseSlot& slot);

    std::vector<Binding> Bindings;
};

} // namespace engine
