#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a routine can `co_await`.
struct Wait {
    enum class Until { NextFrame, EndOfFrame, NextStep, Time, RealTime };

    Until Moment = Until::NextFrame;
    float Duration = 0;
};

constexpr Wait NextFrame() { return {Wait::Until::NextFrame}; }
constexpr Wait EndOfFrame() { return {Wait::Until::EndOfFrame}; }
constexpr Wait NextStep() { return {Wait::Until::NextStep}; }
constexpr Wait Seconds(float seconds) { return {Wait::Until::Time, seconds}; }

/// Goes on while the time scale is 0.
constexpr Wait RealSeconds(float seconds) { return {Wait::Until::RealTime, seconds}; }

/// The result type of a timed routine. Nothing runs until it is handed to `Component::StartRoutine`.
/// Parameters outlive the call, so a routine takes them by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            Waiting = wait;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        Wait Waiting;
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : Frame(std::exchange(other.Frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(Frame, other.Frame);
        return *this;
    }
    ~Routine() {
        if (Frame) Frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : Frame(frame) {}

    std::coroutine_handle<promise_type> Frame;
};

/// Names a started routine, so that it can be stopped.
enum class RoutineId : std::uint64_t { None };

} // namespace engine
