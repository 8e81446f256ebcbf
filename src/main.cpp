/*
 * Describes the game to the engine in one profile, including the checks that the engine can't know
 * of itself, and runs it; what the engine returns becomes the exit code.
 */
#include "engine/platform/Application.h"
#include "game/core/options/Settings.h"
#include "game/core/story/ScoreTable.h"
#include "game/objects/events/EventTableCheck.h"

int main(int argumentCount, char** arguments) {
    const engine::GameProfile varko{
        .Title = "Varko",
        .FirstScene = "Splash",
        // No on-screen buttons, 60 frames per second, full resolution.
        .DesktopDefaults = {{"TouchUI", 0}, {"Vsync", 1}, {"Res", 4}},
        .Preferences = game::Settings::StoredRanges(),
        .CheckScene = game::CheckStageEvents,
        .CheckTable = game::CheckScoreTable,
    };
    return engine::RunApplication(varko, argumentCount, arguments);
}
