#pragma once

#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Runs timed routines and delayed calls, each in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& time) : Time(time) {}

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId routine);
    void StopAllOf(const Component& owner);
    void StopRoutinesOfInactiveObjects();

    void Invoke(Component& owner, Name method, float delay, std::optional<float> interval);
    void CancelInvoke(const Component& owner, Name method);
    bool IsInvoking(const Component& owner, Name method) const;

    void BeginFrame() { ++FramesBegun; }
    void RunAfterStep();
    void RunAfterFrameTick();

    /// Also frees what has ended.
    void RunAtEndOfFrame();

private:
    // An entry whose owner is none has ended. It stays until the frame ends, for it may be the one that is running.
    struct RunningRoutine {
        Ref<Component> Owner;
        RoutineId Id;
        Routine Body;
        Wait::Until Moment = Wait::Until::NextFrame;
        double Due = 0;
        long long WaitingSince = 0; ///< the value of `FramesBegun` when the wait began
    };
    struct DelayedCall {
        Ref<Component> Owner;
        Name Method;
        double Due = 0;
        std::optional<float> Interval;
    };

    void Resume(std::size_t index);
    template <class Test> void ResumeWhere(Test isDue);
    bool IsDueInFrame(const RunningRoutine& routine) const;
    void RunDelayedCalls();

    const Clock& Time;
    std::vector<RunningRoutine> Routines;
    std::vector<DelayedCall> Calls;
    std::uint64_t RoutinesStarted = 0;
    long long FramesBegun = 0;
    int Depth = 0;
};

} // namespace engine
