#pragma once

#include "engine/core/Name.h"

#include <chrono>
#include <span>
#include <vector>

namespace engine {

/// What each pass of a frame's drawing has cost: `Service<PassTimes>()`. A pass's figure leaves out the passes that
/// run within it, so that the figures of a frame add up. Off, the scopes cost nothing but a test.
class PassTimes {
public:
    struct Figure {
        Name Pass;
        double Milliseconds = 0;
    };

    /// Times what happens while it lives as the pass of that name. Without a name it leaves the time to the pass
    /// around it.
    class Scope {
    public:
        explicit Scope(Name pass);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PassTimes* Times = nullptr; ///< null while off
        Scope* Outer = nullptr;
        Name Pass;
    };

    /// Timing is on only while asked for.
    bool IsOn = false;

    /// Each pass waits until GL has finished it, and the next until GL has finished what came before. A graphics chip,
    /// and a software renderer's threads, otherwise finish the work after the pass has ended, in whichever pass waits.
    bool WaitsForPasses = false;

    /// Forgets the figures of the last frame.
    void BeginFrame() { Figures.clear(); }

    /// The passes of the frame so far, in the order in which they first ran.
    std::span<const Figure> Frame() const { return Figures; }

private:
    using Clock = std::chrono::steady_clock;

    void Add(Name pass, Clock::time_point since, Clock::time_point until);
    void Settle() const;

    std::vector<Figure> Figures;
    Scope* Innermost = nullptr;
    Clock::time_point Since; ///< when the innermost scope last began to count
    friend class Scope;
};

} // namespace engine
