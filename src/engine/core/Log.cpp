#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogCapture* NewestCapture = nullptr;
int ErrorCount = 0;

} // namespace

void Log(Severity severity, const std::string& text) {
    if (NewestCapture) {
        switch (severity) {
        case Severity::Info: return NewestCapture->Infos.push_back(text);
        case Severity::Warning: return NewestCapture->Warnings.push_back(text);
        case Severity::Error: return NewestCapture->Errors.push_back(text);
        }
    }
    if (severity == Severity::Error) ++ErrorCount;
    constexpr const char* labels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", labels[static_cast<int>(severity)], text.c_str());
}

int LoggedErrorCount() { return ErrorCount; }

LogCapture::LogCapture() : Outer(std::exchange(NewestCapture, this)) {}
LogCapture::~LogCapture() { NewestCapture = Outer; }

} // namespace engine
