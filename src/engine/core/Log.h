#pragma once

#include "engine/core/Format.h"

#include <vector>

namespace engine {

enum class Severity { Info, Warning, Error };

/// Writes one line to stderr, or to the newest `LogCapture` while there is one.
void Log(Severity severity, std::string_view text);

/// Formats the line as `Format` does, on the stack where it fits: events are logged in play.
void LogList(Severity severity, std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Arguments> void LogInfo(std::string_view pattern, const Arguments&... arguments) {
    LogList(Severity::Info, pattern, {FormatArgument(arguments)...});
}
template <class... Arguments> void LogWarning(std::string_view pattern, const Arguments&... arguments) {
    LogList(Severity::Warning, pattern, {FormatArgument(arguments)...});
}
template <class... Arguments> void LogError(std::string_view pattern, const Arguments&... arguments) {
    LogList(Severity::Error, pattern, {FormatArgument(arguments)...});
}

/// How many errors have reached stderr since the program started.
int LoggedErrorCount();

/// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Infos, Warnings, Errors;

private:
    LogCapture* Outer;
};

} // namespace engine
