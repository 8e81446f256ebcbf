#include "engine/input/InputScript.h"

#include "engine/core/Format.h"
#include "engine/core/Parse.h"

namespace engine {
namespace {

InputScript::Line ParseLine(std::string_view line) {
    const std::size_t gap = line.find_first_of(" \t");
    const int frame = ParseNumber<int>(line.substr(0, gap)).value_or(-1);
    if (gap == line.npos || frame < 0) throw DataError("expected FRAME NAME=VALUE");
    return {frame, ParseInputChange(line.substr(gap))};
}

} // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view fileName) {
    InputScript script;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view whole = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), whole.size() + 1));
        const std::string_view line = Trimmed(whole.substr(0, whole.find('#')));
        try {
            if (!line.empty()) script.Lines.push_back(ParseLine(line));
        } catch (const DataError& fault) {
            throw DataError(Format("{}:{}: {}", fileName, number, fault.what()));
        }
    }
    std::ranges::stable_sort(script.Lines, {}, &Line::Frame);
    return script;
}

std::string InputScript::ToText() const {
    std::string text;
    for (const Line& line : Lines) text += Format("{} {}\n", line.Frame, Describe(line.Change));
    return text;
}

} // namespace engine
