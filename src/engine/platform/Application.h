#pragma once

#include "engine/platform/DataCheck.h"
#include "engine/platform/Preferences.h"

#include <string>
#include <vector>

namespace engine {

struct PreferenceValue {
    std::string Key;
    double Value = 0;
};

/// The little that the engine must be told about the game that it runs.
struct GameProfile {
    std::string Title; ///< of the window and of the user folder
    std::string FirstScene;
    std::vector<PreferenceValue> DesktopDefaults; ///< where a desktop wants other preferences than a phone
    std::vector<PreferenceRange> Preferences;     ///< what `--pref` may set; when empty, anything
    SceneCheck CheckScene;                        ///< what `--check-data` further asks of each scene; optional
    TableCheck CheckTable;                        ///< and of each XML table; optional
};

/// Does what the command line says, and returns the exit status: 0; 1 when the run could not be made, or was limited
/// by `--frames` and logged an error; 2 for bad arguments or data.
int RunApplication(const GameProfile& game, int argumentCount, const char* const* arguments);

} // namespace engine
