#include "engine/platform/Application.h"

int main(int argumentCount, char** arguments) {
    const engine::GameProfile varko{
        .Title = "Varko",
        .FirstScene = "Splash",
        // No on-screen buttons, 60 frames per second, full resolution.
        .DesktopDefaults = {{"TouchUI", 0}, {"Vsync", 1}, {"Res", 4}},
    };
    return engine::RunApplication(varko, argumentCount, arguments);
}
