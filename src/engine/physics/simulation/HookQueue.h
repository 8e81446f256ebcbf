#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics/shapes/Convex.h"
#include "engine/physics/simulation/TouchTable.h"

namespace engine::physics {

/// Holds contact and volume hooks back until the simulation is done, so that they may change anything.
class HookQueue {
public:
    enum class Phase { Enter, Stay, Exit };

    HookQueue();

    /// Enter for a new touch and stay for a known one. Nothing when it would be a stay that nobody listens to.
    static std::optional<Phase> Advance(Touch& touch, Hook stay);

    void AddVolume(Phase phase, const Touch& touch);

    /// The velocity and the points are as `touch.First` sees them.
    void AddContact(Phase phase, const Touch& touch, Vector3 relativeVelocity = {}, std::span<const Gap> points = {});

    void Deliver();

private:
    struct Call {
        Phase When;
        bool IsVolume;
        Ref<Collider> First, Second;
        Vector3 RelativeVelocity;
        std::size_t FirstPoint = 0, PointCount = 0;
    };

    void DeliverVolume(Phase phase, Ref<Collider> own, Ref<Collider> other);
    void DeliverContact(const Call& call, bool toFirst);

    std::vector<Call> Calls;
    std::vector<Gap> Points;
    std::vector<ContactPoint> ShownPoints;
    std::vector<Ref<Component>> Receivers;
};

} // namespace engine::physics
