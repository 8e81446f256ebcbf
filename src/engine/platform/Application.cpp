/*
 * Turns a command line into one run and its exit status. The parsed options lead either to a check
 * of the installed data or to the game loop, and each judges its outcome partly by the count of
 * logged errors. A standard exception thrown on the way ends here as one logged line and a status.
 */
#include "engine/platform/Application.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/platform/DataCheck.h"
#include "engine/platform/GameLoop.h"

namespace engine {
namespace {

enum ExitStatus { Success = 0, Failure = 1, BadInput = 2 };

ExitStatus CheckInstalledData(const std::string& scene, const GameProfile& game) {
    World world({.DataFolders = InstalledDataFolders()});
    // Counted once the world is built, so only what the checks log is a fault: 3 before and 5
    // after make 2.
    const int errorsBefore = LoggedErrorCount();
    if (scene.ends_with(".json")) CheckSceneFile(world, scene, game.CheckScene);
    const int files = CheckData(world, game.CheckScene, game.CheckTable);
    const int faults = LoggedErrorCount() - errorsBefore;
    LogInfo("Checked {} files; faults found: {}", files, faults);
    return faults == 0 ? Success : BadInput;
}

ExitStatus Play(const GameProfile& game, const LaunchOptions& options) {
    GameLoop(game, options).Run();
    if (HasMetMalformedData()) return BadInput;
    // Logged errors fail a run only when `--frames` was given.
    return options.Frames && LoggedErrorCount() > 0 ? Failure : Success;
}

} // namespace

int RunApplication(const GameProfile& game, int argumentCount, const char* const* arguments) {
    try {
        const auto options = ParseCommandLine(game, argumentCount, arguments);
        if (!options) return Success;
        return options->CheckData ? CheckInstalledData(options->Scene, game) : Play(game, *options);
    } catch (const DataError& fault) {
        LogError("{}", fault.what());
        return BadInput;
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        return Failure;
    }
}

} // namespace engine
