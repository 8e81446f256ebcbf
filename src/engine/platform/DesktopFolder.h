#pragma once

#include <filesystem>

namespace engine {

/// The user's desktop; the world's user folder where there is none.
std::filesystem::path DesktopFolder();

} // namespace engine
