#pragma once

#include "engine/platform/Application.h"
#include "engine/render/Screen.h"

#include <cstdint>
#include <optional>

namespace engine {

/// What the command line asks for. `--help` explains each.
struct LaunchOptions {
    std::string Scene;
    bool Headless = false;
    std::optional<int> Frames;
    int FramesPerSecond = 60;
    std::string InputFile;
    std::vector<std::string> TraceItems;
    std::string ScreenshotFile;
    PixelSize Size{1280, 720};
    std::string UserFolder;
    std::vector<PreferenceValue> Preferences;
    bool Touch = false;
    std::optional<std::uint64_t> Seed;
    bool Stats = false;
    int DrawEvery = 0; ///< frames; 0 for never
    bool WaitsForPasses = false;
    bool CountsFragments = false;
    bool CheckData = false;
};

/// Nothing when only the help was wanted, which has then been printed. Throws a `DataError` that names the option.
std::optional<LaunchOptions> ParseCommandLine(const GameProfile& game, int argumentCount, const char* const* arguments);

} // namespace engine
