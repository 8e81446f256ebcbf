/*
 * Takes `Desktop` under `HOME` only if it is a directory; the `error_code` overload makes a failed
 * look count as none instead of throwing.
 */
#include "engine/platform/DesktopFolder.h"

#include "engine/scene/World.h"

#include <cstdlib>

namespace engine {

std::filesystem::path DesktopFolder() {
    if (const char* home = std::getenv("HOME")) {
        std::error_code ignored;
        auto desktop = std::filesystem::path(home) / "Desktop";
        if (std::filesystem::is_directory(desktop, ignored)) return desktop;
    }
    return World::Current().Options.UserFolder;
}

} // namespace engine
