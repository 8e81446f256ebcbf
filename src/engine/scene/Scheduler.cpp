/*
 * Runs routines and delayed calls for components at fixed points of the frame. Resume takes a
 * routine to its next wait and records what it waits for; the Run methods pick those that are due.
 * Stopping or finishing only clears an entry's Owner, and RunAtEndOfFrame erases such entries
 * after its walk, so indices hold while user code runs.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Format.h"
#include "engine/core/Nesting.h"
#include "engine/scene/SceneObject.h"

namespace engine {

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (owner.IsDestroyed() || !owner.Object().IsActive()) return RoutineId::None;
    const Nesting level(Depth, 64, "routines start one another without end");
    const RoutineId id{++RoutinesStarted};
    Routines.push_back({owner, id, std::move(routine)});
    // The routine runs up to its first wait before Start returns, so it may already have ended
    // when the caller gets the id.
    Resume(Routines.size() - 1);
    return id;
}

void Scheduler::Stop(RoutineId id) {
    for (RunningRoutine& routine : Routines) {
        if (routine.Id == id) routine.Owner = nullptr;
    }
}

void Scheduler::StopAllOf(const Component& owner) {
    for (RunningRoutine& routine : Routines) {
        if (routine.Owner == owner) routine.Owner = nullptr;
    }
}

void Scheduler::StopRoutinesOfInactiveObjects() {
    for (RunningRoutine& routine : Routines) {
        if (routine.Owner && !routine.Owner->Object().IsActive()) routine.Owner = nullptr;
    }
}

void Scheduler::Resume(std::size_t index) {
    // Owner and frame are fetched before resuming, because the routine may start others, which
    // moves the list, or stop itself, which clears its Owner.
    const Component& owner = *Routines[index].Owner;
    const auto frame = Routines[index].Body.Frame;
    frame.resume();

    RunningRoutine& routine = Routines[index]; // only now: the list may have grown
    if (frame.done()) {
        routine.Owner = nullptr;
        if (frame.promise().Failure)
            Guarded(owner, "a routine", [&] { std::rethrow_exception(frame.promise().Failure); });
        return;
    }
    const Wait wait = frame.promise().Waiting;
    routine.Moment = wait.Moment;
    routine.Due =
        (wait.Moment == Wait::Until::RealTime ? Time.PreciseUnscaledNow() : Time.PreciseNow()) + wait.Duration;
    // Keeps a routine from running twice in one frame: one that begins to wait in frame 7 is not
    // due in IsDueInFrame until FramesBegun has changed.
    routine.WaitingSince = FramesBegun;
}

template <class Test> void Scheduler::ResumeWhere(Test isDue) {
    // Routines started during the walk lie beyond the count and are left for a later pass.
    for (std::size_t index = 0, count = Routines.size(); index < count; ++index) {
        if (Routines[index].Owner && isDue(Routines[index])) Resume(index);
    }
}

bool Scheduler::IsDueInFrame(const RunningRoutine& routine) const {
    if (routine.WaitingSince == FramesBegun) return false;
    switch (routine.Moment) {
    case Wait::Until::NextFrame: return true;
    case Wait::Until::Time: return Time.PreciseNow() >= routine.Due;
    case Wait::Until::RealTime: return Time.PreciseUnscaledNow() >= routine.Due;
    default: return false;
    }
}

void Scheduler::RunAfterStep() {
    ResumeWhere([](const RunningRoutine& routine) { return routine.Moment == Wait::Until::NextStep; });
}

void Scheduler::RunAfterFrameTick() {
    // Delayed calls stand still while no game time passes; routines are still checked, so
    // real-time waits can end during a pause.
    if (Time.DeltaTime() > 0) RunDelayedCalls();
    ResumeWhere([&](const RunningRoutine& routine) { return IsDueInFrame(routine); });
}

void Scheduler::RunAtEndOfFrame() {
    ResumeWhere([](const RunningRoutine& routine) { return routine.Moment == Wait::Until::EndOfFrame; });
    std::erase_if(Routines, [](const RunningRoutine& routine) { return !routine.Owner; });
    std::erase_if(Calls, [](const DelayedCall& call) { return !call.Owner; });
}

void Scheduler::Invoke(Component& owner, Name method, float delay, std::optional<float> interval) {
    // Checked here because RunDelayedCalls uses the result of FindMethod without a test.
    if (!owner.Class().FindMethod(method)) throw Error(Format("there is no method \"{}\" to call later", method));
    Calls.push_back({owner, method, Time.PreciseNow() + delay, interval});
}

void Scheduler::CancelInvoke(const Component& owner, Name method) {
    for (DelayedCall& call : Calls) {
        // An empty method name cancels all delayed calls of the owner.
        if (call.Owner == owner && (method.IsEmpty() || call.Method == method)) call.Owner = nullptr;
    }
}

bool Scheduler::IsInvoking(const Component& owner, Name method) const {
    return std::ranges::any_of(Calls,
                               [&](const DelayedCall& call) { return call.Owner == owner && call.Method == method; });
}

void Scheduler::RunDelayedCalls() {
    for (std::size_t index = 0, count = Calls.size(); index < count; ++index) {
        DelayedCall& call = Calls[index];
        if (!call.Owner || Time.PreciseNow() < call.Due) continue;
        Component& owner = *call.Owner;
        const Name method = call.Method;
        // The entry is settled before the call, since the handler may grow the list or cancel this
        // very call. The interval is added to the due time and not to the present: due at 1.0 with
        // interval 0.5 but run at 1.02, it is next due at 1.5.
        if (call.Interval) call.Due += *call.Interval;
        else call.Owner = nullptr;
        Guarded(owner, method.Text(), [&] { owner.Class().FindMethod(method)->Call(owner, {}); });
    }
}

} // namespace engine
