#include "tests/support/Program.h"

#include "tests/support/WorldTest.h"

#include <sys/wait.h>

namespace engine {

ProgramResult RunProgram(std::string_view arguments, std::string_view launcher) {
    const TemporaryFolder folder;
    const auto program = InstalledDataFolders().front().parent_path() / "varko";
    const std::string command = Format("XDG_DATA_HOME='{0}' {1} '{2}' {3} >'{0}/output' 2>'{0}/log'",
                                       folder.Path.string(), launcher, program.string(), arguments);
    const int ending = std::system(command.c_str());
    return {WIFEXITED(ending) ? WEXITSTATUS(ending) : -1, ReadFile(folder.Path / "output").value_or(""),
            ReadFile(folder.Path / "log").value_or("")};
}

} // namespace engine
