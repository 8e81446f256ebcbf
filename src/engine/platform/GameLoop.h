#pragma once

#include "engine/platform/CommandLine.h"
#include "engine/platform/RunStats.h"
#include "engine/platform/Trace.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace engine {

/// One run of the game, in a window or headless, from its first scene to its last frame.
class GameLoop {
public:
    /// Throws a `DataError` for bad options or data, and an `Error` when a device that is needed is missing.
    GameLoop(const GameProfile& game, const LaunchOptions& options);

    void Run();

private:
    void SetPreferences(const GameProfile& game);
    void RunHeadless();
    void RunInWindow();
    void RunFrame(double seconds);
    void Draw(bool isLastFrame);
    bool WillDraw(bool isLastFrame) const;

    /// Whether the run ends once it has had that many frames.
    bool EndsAfter(int frames) const;

    const LaunchOptions& Options;
    Trace Tracer;
    RunStats Stats;
    bool ScreenshotIsDue;

    // The world goes first, while the context that it has drawn with is still there.
    std::optional<Window> TheWindow;
    std::optional<GlContext> HeadlessContext;
    World TheWorld;
};

} // namespace engine
