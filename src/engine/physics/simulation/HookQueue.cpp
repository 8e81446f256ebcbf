/*
 * Records the contact and volume events of a step and plays them back in order once the simulation
 * has finished. Each recorded call holds references to both colliders and a range in one shared
 * list of points. Delivery tells both sides of each call, looking up the listeners only at that
 * moment, and then empties the lists. The buffers are members so that their memory is reused from
 * step to step.
 */
#include "engine/physics/simulation/HookQueue.h"

#include "engine/physics/simulation/Body.h"

namespace engine::physics {
namespace {

/// Room made as the world starts for the hooks of a step, so that the first busy steps of play allocate nothing.
constexpr std::size_t RoomForCalls = 256, RoomForPoints = 1024, RoomForReceivers = 64;

/// Visits the components that have a hook, on a collider's object and on its body's.
template <class Action> void ForEachListener(const Collider& collider, const RigidBody* body, Hook hook, Action action) {
    const auto visit = [&](const SceneObject& object) {
        for (int index = 0; index < object.ComponentCount(); ++index) {
            Component& component = object.ComponentAt(index);
            if (component.Class().Has(hook)) action(component);
        }
    };
    visit(collider.Object());
    // A collider on the body's own object would otherwise have its listeners visited twice.
    if (body && &body->Object() != &collider.Object()) visit(body->Object());
}

// Goes by the carrier of the last refresh, whereas `Notify` asks for the attached body at the time
// of delivery.
bool HasListener(const Fixture& fixture, Hook hook) {
    bool found = false;
    ForEachListener(fixture.Owner, fixture.Carrier ? &fixture.Carrier->Owner : nullptr, hook,
                    [&](Component&) { found = true; });
    return found;
}

/// Runs a hook on its listeners. Each call may destroy or deactivate the rest, or either collider.
template <class Action>
void Notify(Ref<Collider> own, Ref<Collider> other, Hook hook, std::vector<Ref<Component>>& receivers, Action action) {
    if (!own) return;
    receivers.clear();
    // The receivers are collected before any of them runs, because a hook may add or remove
    // components and so upset a walk by index.
    ForEachListener(*own, own->AttachedBody().Get(), hook, [&](Component& found) { receivers.emplace_back(found); });
    for (const Ref<Component>& receiver : receivers) {
        // Checked anew for each receiver, since the one before may have destroyed a collider or
        // switched an object off. An exit therefore does not reach components whose object is
        // inactive.
        if (!own || !other || !receiver || !receiver->Object().IsActive()) continue;
        Component& component = *receiver;
        Guarded(component, hook == Hook::Volume ? "a volume hook" : "a contact hook", [&] { action(component); });
    }
}

} // namespace

HookQueue::HookQueue() {
    Calls.reserve(RoomForCalls);
    Points.reserve(RoomForPoints);
    ShownPoints.reserve(RoomForPoints);
    Receivers.reserve(RoomForReceivers);
}

std::optional<HookQueue::Phase> HookQueue::Advance(Touch& touch, Hook stay) {
    // The exchange marks the touch as announced, so asking has a lasting effect: a second call for
    // the same touch can no longer give Enter. An Enter is returned even if nobody listens.
    if (!std::exchange(touch.Announced, true)) return Phase::Enter;
    if (HasListener(*touch.First, stay) || HasListener(*touch.Second, stay)) return Phase::Stay;
    return std::nullopt;
}

void HookQueue::AddVolume(Phase phase, const Touch& touch) {
    Calls.push_back({phase, true, touch.First->Owner, touch.Second->Owner});
}

void HookQueue::AddContact(Phase phase, const Touch& touch, Vector3 relativeVelocity, std::span<const Gap> points) {
    // The range is kept as an index and a count because `Points` may reallocate as it grows. With
    // 3 points stored and 2 new ones, the call records 3 and 2; the size has to be read before the
    // insertion below.
    Calls.push_back({phase, false, touch.First->Owner, touch.Second->Owner, relativeVelocity, Points.size(), points.size()});
    Points.insert(Points.end(), points.begin(), points.end());
}

void HookQueue::Deliver() {
    // A hook that deactivates a collider adds its exits to the list.
    for (std::size_t index = 0; index < Calls.size(); ++index) {
        // A copy, since a hook that adds calls may reallocate the vector and leave a reference
        // dangling.
        const Call call = Calls[index];
        if (call.IsVolume) {
            DeliverVolume(call.When, call.First, call.Second);
            DeliverVolume(call.When, call.Second, call.First);
        } else {
            DeliverContact(call, true);
            DeliverContact(call, false);
        }
    }
    // Emptied only after the last call, as calls still waiting refer to ranges in `Points`.
    Calls.clear();
    Points.clear();
}

void HookQueue::DeliverVolume(Phase phase, Ref<Collider> own, Ref<Collider> other) {
    // Indexed by the value of the phase, so the order here has to match that of `Phase`. The same
    // holds for contacts.
    constexpr std::array Hooks{&Component::OnVolumeEnter, &Component::OnVolumeStay, &Component::OnVolumeExit};
    Notify(own, other, Hook::Volume, Receivers,
           [&](Component& receiver) { (receiver.*Hooks[static_cast<int>(phase)])(*other); });
}

void HookQueue::DeliverContact(const Call& call, bool toFirst) {
    constexpr std::array Hooks{&Component::OnContactEnter, &Component::OnContactStay, &Component::OnContactExit};
    const Ref<Collider> own = toFirst ? call.First : call.Second, other = toFirst ? call.Second : call.First;
    // Points and velocity are stored as the first collider sees them. For the second, a normal of
    // (0, 1, 0) becomes (0, -1, 0) and the velocity is reversed too, while the distance stays.
    const float side = toFirst ? 1 : -1;
    ShownPoints.clear();
    for (const Gap& point : std::span(Points).subspan(call.FirstPoint, call.PointCount)) {
        ShownPoints.push_back({point.Point, point.Normal * side, point.Distance, other});
    }
    Notify(own, other, Hook::Contact, Receivers, [&](Component& receiver) {
        (receiver.*Hooks[static_cast<int>(call.When)])({*own, *other, call.RelativeVelocity * side, ShownPoints});
    });
}

} // namespace engine::physics
