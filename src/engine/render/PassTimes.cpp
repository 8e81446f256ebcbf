/*
 * Charges time to named passes through nested scopes. The scopes form a stack by way of `Outer`
 * and `Innermost`, and `Since` marks where uncharged time begins. If A runs from 0 to 10 ms with B
 * inside from 3 to 7, A gets 3 + 3 and B gets 4.
 */
#include "engine/render/PassTimes.h"

#include "engine/render/gl/GlContext.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace engine {

// The scope that this one interrupts stops counting until this one ends, and then counts on.
PassTimes::Scope::Scope(Name pass) : Pass(pass) {
    PassTimes& times = Service<PassTimes>();
    // `Times` stays null here, which makes the destructor do nothing.
    if (!times.IsOn || pass.IsEmpty()) return;
    Times = &times;
    Outer = times.Innermost;
    times.Settle();
    const Clock::time_point now = Clock::now();
    if (Outer) times.Add(Outer->Pass, times.Since, now);
    times.Innermost = this;
    times.Since = now;
}

PassTimes::Scope::~Scope() {
    if (!Times) return;
    // Settles before the clock is read, so that the wait counts toward this pass.
    Times->Settle();
    const Clock::time_point now = Clock::now();
    Times->Add(Pass, Times->Since, now);
    Times->Innermost = Outer;
    Times->Since = now;
}

void PassTimes::Add(Name pass, Clock::time_point since, Clock::time_point until) {
    const double milliseconds = std::chrono::duration<double, std::milli>(until - since).count();
    const auto found = std::ranges::find(Figures, pass, &Figure::Pass);
    if (found != Figures.end()) found->Milliseconds += milliseconds;
    else Figures.push_back({pass, milliseconds});
}

void PassTimes::Settle() const {
    if (WaitsForPasses && GlContext::Exists()) glFinish();
}

} // namespace engine
