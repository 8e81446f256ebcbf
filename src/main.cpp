#include "engine/platform/Application.h"
#include "game/objects/events/EventTableCheck.h"

int main(int argumentCount, char** arguments) {
    const engine::GameProfile varko{
        .Title = "Varko",
        .FirstScene = "Splash",
        // No on-screen buttons, 60 frames per second, full resolution.
        .DesktopDefaults = {{"TouchUI", 0}, {"Vsync", 1}, {"Res", 4}},
        .CheckScene = game::CheckStageEvents,
    };
    return engine::RunApplication(varko, argumentCount, arguments);
}
