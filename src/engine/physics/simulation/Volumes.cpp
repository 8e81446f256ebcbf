#include "engine/physics/simulation/Volumes.h"

#include "engine/physics/simulation/Simulation.h"

namespace engine::physics {
namespace {

/// A pair needs a trigger and a body.
unsigned PartnersOf(const Fixture& fixture) {
    return (fixture.Is(Role::Trigger) ? Role::Any : Role::Trigger) &
           (fixture.Is(Role::Carried) ? Role::Any : Role::Carried);
}

bool Intersect(const Fixture& a, const Fixture& b) {
    return a.Is(Role::Trigger) ? b.Form.Overlaps(a.Form.Whole()) : a.Form.Overlaps(b.Form.Whole());
}

/// Whether `mover` meets `other` on a straight way that starts at `offset` from where it now stands. Only the trigger
/// is sure to be convex, so it is always the one that is cast.
bool Crosses(const Fixture& mover, Vector3 offset, Vector3 motion, const Fixture& other) {
    if (mover.Is(Role::Trigger)) return other.Form.Cast(mover.Form.Whole().Shifted(offset), motion).has_value();
    return mover.Form.Cast(other.Form.Whole().Shifted(-offset), -motion).has_value();
}

} // namespace

void Volumes::Update() {
    for (Fixture* fixture : Home.Fixtures.Changed()) {
        if (!fixture) continue;
        Overlaps.Resume(*fixture);
        if (fixture->Plays) Examine(*fixture);
    }
    for (Fixture* fixture : Home.Fixtures.Changed()) {
        if (fixture && fixture->Carrier) ExaminePath(*fixture);
    }

    // Exits come first, so that of two adjoining volumes the one entered has the last word.
    Overlaps.RemoveIf([&](const Overlap& overlap) { return HasEnded(overlap); },
                      [&](const Overlap& overlap) {
                          // What acts on stay must not miss a body that is through in one step.
                          if (!overlap.HasStayed) Home.Hooks.AddVolume(HookQueue::Phase::Stay, overlap);
                          Farewell(overlap);
                      });
    Overlaps.KeepIf([&](Overlap& overlap) {
        const auto phase = HookQueue::Advance(overlap, Hook::VolumeStay);
        overlap.HasStayed = phase != HookQueue::Phase::Enter;
        if (phase) Home.Hooks.AddVolume(*phase, overlap);
        return phase || overlap.SeenStep == Home.StepNumber();
    });
}

void Volumes::EndTouchesOf(const Fixture& fixture) {
    Overlaps.Resume(fixture);
    Overlaps.RemoveIf([&](const Overlap& overlap) { return overlap.Involves(fixture); },
                      [&](const Overlap& overlap) { Farewell(overlap); });
}

void Volumes::Examine(Fixture& fixture) {
    Home.ForEachPartner(fixture, fixture.Form.WorldBounds(), PartnersOf(fixture), [&](Fixture& other) {
        if (!Intersect(fixture, other)) return;
        Overlap& overlap = Overlaps.FindOrAdd(fixture, other);
        overlap.SeenStep = Home.StepNumber();
        overlap.InPassing = false;
    });
}

void Volumes::ExaminePath(Fixture& fixture) {
    const Bounds& box = fixture.Form.WorldBounds();
    for (const Body::Leg& leg : fixture.Carrier->Path) {
        const Vector3 offset = leg.From - fixture.Carrier->Owner.Position(), motion = leg.To - leg.From;
        const Bounds covered = Swept({box.Low + offset, box.High + offset}, motion);
        Home.ForEachPartner(fixture, covered, PartnersOf(fixture), [&](Fixture& other) {
            if (Overlaps.Find(fixture, other) || !Crosses(fixture, offset, motion, other)) return;
            Overlap& overlap = Overlaps.FindOrAdd(fixture, other);
            overlap.SeenStep = Home.StepNumber();
            overlap.InPassing = true;
        });
    }
}

bool Volumes::HasEnded(const Overlap& overlap) const {
    return overlap.SeenStep != Home.StepNumber() &&
           (overlap.InPassing || overlap.First->ChangedSlot != Fixture::Unlisted ||
            overlap.Second->ChangedSlot != Fixture::Unlisted);
}

void Volumes::Farewell(const Overlap& overlap) { Home.Hooks.AddVolume(HookQueue::Phase::Exit, overlap); }

} // namespace engine::physics
