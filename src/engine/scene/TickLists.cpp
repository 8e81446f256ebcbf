/*
 * Calls three tick hooks on the running components, lower priority numbers first and older
 * components before younger. Add and Remove only queue or flag a change, and Update applies it
 * just before a walk or in Sweep, so hooks may start and stop components while a list is being
 * walked. Each pass first starts what is waiting, and the bits in a component's ListedIn keep it
 * from entering the same list twice.
 */
#include "engine/scene/TickLists.h"

namespace engine {
namespace {

struct TickHook {
    void (Component::*Call)();
    std::string_view Label;
};

// Run indexes this table with the value of Hook, as it does Lists, so the rows must keep the order
// of that enum.
constexpr TickHook TickHooks[] = {{&Component::PhysicsTick, "PhysicsTick"},
                                  {&Component::FrameTick, "FrameTick"},
                                  {&Component::LateFrameTick, "LateFrameTick"}};

/// What starts may spawn more that starts; beyond this many rounds the rest waits for the next pass.
constexpr int MaxStartRounds = 16;

constexpr std::uint8_t Bit(std::size_t list) { return static_cast<std::uint8_t>(1u << list); }

} // namespace

void TickLists::Add(Component& component) {
    if (!component.Started) Waiting.push_back(&component);
    for (std::size_t list = 0; list < Lists.size(); ++list) {
        // A component that stops and runs again before the next Update still has its bit. It is
        // not queued a second time, and Update keeps it because it is running.
        if (!component.Class().Has(static_cast<Hook>(list)) || component.ListedIn & Bit(list)) continue;
        component.ListedIn |= Bit(list);
        Lists[list].Joining.push_back(&component);
    }
}

void TickLists::Remove(const Component& component) {
    for (std::size_t list = 0; list < Lists.size(); ++list) {
        if (component.ListedIn & Bit(list)) Lists[list].HasStopped = true;
    }
}

void TickLists::StartWaiting() {
    for (int round = 0; round < MaxStartRounds && !Waiting.empty(); ++round) {
        // OnStarted may add to Waiting, so the round walks a list of its own.
        Starting.swap(Waiting);
        std::ranges::sort(Starting, RunsBefore);
        for (Component* component : Starting) {
            // A component can wait twice if it stopped and ran again before its start. Setting
            // Started ahead of the hook makes the second entry do nothing. One that is not running
            // is dropped here, and Add queues it again later.
            if (!component->Running || std::exchange(component->Started, true)) continue;
            Guarded(*component, "OnStarted", [&] { component->OnStarted(); });
        }
        Starting.clear();
    }
}

void TickLists::Run(Hook hook) {
    StartWaiting();
    const auto list = static_cast<std::size_t>(hook);
    Update(list);
    const TickHook& tick = TickHooks[list];
    for (Component* component : Lists[list].Members) {
        // Members may hold a component that an earlier hook of this pass stopped, or one whose
        // start was put off by the limit on rounds.
        if (!component->Running || !component->Started) continue;
        Guarded(*component, tick.Label, [&] { (component->*tick.Call)(); });
    }
}

void TickLists::Sweep() {
    std::erase_if(Waiting, [](const Component* component) { return !component->Running; });
    for (std::size_t list = 0; list < Lists.size(); ++list) Update(list);
}

void TickLists::Update(std::size_t list) {
    auto& [members, joining, hasStopped] = Lists[list];
    if (!joining.empty()) {
        std::ranges::sort(joining, RunsBefore);
        Merged.clear();
        // Members is already in order, so only the newcomers need sorting before the merge.
        std::ranges::merge(members, joining, std::back_inserter(Merged), RunsBefore);
        members.swap(Merged);
        joining.clear();
    }
    if (!std::exchange(hasStopped, false)) return;
    std::erase_if(members, [&](Component* component) {
        // With its bit cleared, the component can be listed again when it next runs.
        if (!component->Running) component->ListedIn &= static_cast<std::uint8_t>(~Bit(list));
        return !component->Running;
    });
}

} // namespace engine
