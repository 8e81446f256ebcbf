/*
 * Sends a line of text to the innermost living LogCapture, or else to stderr, while LogList first
 * formats its pattern into a stack buffer and hands the result to Log.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogCapture* NewestCapture = nullptr;
int ErrorCount = 0;

constexpr std::size_t MostOnStack = 512; ///< characters of a line that is formatted without allocating

} // namespace

void Log(Severity severity, std::string_view text) {
    if (NewestCapture) {
        // The order follows Severity, whose value is the index; a captured error leaves ErrorCount
        // alone.
        std::vector<std::string>* lines[] = {&NewestCapture->Infos, &NewestCapture->Warnings, &NewestCapture->Errors};
        lines[static_cast<int>(severity)]->emplace_back(text);
        return;
    }
    if (severity == Severity::Error) ++ErrorCount;
    constexpr const char* labels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %.*s\n", labels[static_cast<int>(severity)], static_cast<int>(text.size()), text.data());
}

void LogList(Severity severity, std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::array<char, MostOnStack> room;
    std::string spill;
    Log(severity, FormatListInto(room, spill, pattern, arguments));
}

int LoggedErrorCount() { return ErrorCount; }

LogCapture::LogCapture() : Outer(std::exchange(NewestCapture, this)) {}
// Captures nest like a stack, so they must end in the reverse order of their start.
LogCapture::~LogCapture() { NewestCapture = Outer; }

} // namespace engine
