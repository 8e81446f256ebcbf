#pragma once

#include <string>

namespace engine {

struct ProgramResult {
    int Status = 0;
    std::string Output, Log;
};

/// True in a cross-build, whose programs run under an emulator.
bool IsEmulated();

/// The shell command that starts one of the built programs.
std::string CommandFor(std::string_view program);

/// Runs the built game as a user would. `arguments` and `launcher` (a command or variables to put before the program)
/// go through the shell. Unless the arguments name a user folder, it has a fresh one.
ProgramResult RunProgram(std::string_view arguments, std::string_view launcher = "");

} // namespace engine
