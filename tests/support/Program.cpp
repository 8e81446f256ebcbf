/*
 * Runs built programs through the shell, with output and log redirected into a temporary folder
 * that is read back before it is removed.
 */
#include "tests/support/Program.h"

#include "tests/support/WorldTest.h"

#include <sys/wait.h>

namespace engine {

bool IsEmulated() { return !std::string_view(VARKO_EMULATOR).empty(); }

std::string CommandFor(std::string_view program) {
    return Format("{} '{}'", VARKO_EMULATOR, (InstalledDataFolders().front().parent_path() / program).string());
}

ProgramResult RunProgram(std::string_view arguments, std::string_view launcher) {
    const TemporaryFolder folder;
    const std::string command = Format("XDG_DATA_HOME='{0}' {1} {2} {3} >'{0}/output' 2>'{0}/log'",
                                       folder.Path.string(), launcher, CommandFor("varko"), arguments);
    const int ending = std::system(command.c_str());
    // Both reads finish before the folder's destructor deletes the files. A shell that did not
    // exit normally, such as one ended by a signal, gives -1.
    return {WIFEXITED(ending) ? WEXITSTATUS(ending) : -1, ReadFile(folder.Path / "output").value_or(""),
            ReadFile(folder.Path / "log").value_or("")};
}

} // namespace engine
