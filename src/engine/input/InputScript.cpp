/*
 * Scripts of input changes are read from text or a stream and written back as text. `Read` only
 * gathers bytes up to the size bounds and leaves the checking to `Parse`, which cuts out lines,
 * strips comments and hands the rest to `ParseLine`. Faults come out as a `DataError` with file
 * and line number.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Format.h"
#include "engine/core/Parse.h"

#include <istream>

namespace engine {
namespace {

InputScript::Line ParseLine(std::string_view line) {
    const std::size_t gap = line.find_first_of(" \t");
    const int frame = ParseNumber<int>(line.substr(0, gap)).value_or(-1);
    // The gap is checked before it is used below, where `substr` would throw an `out_of_range` for
    // `npos`.
    if (gap == line.npos || frame < 0) throw DataError("expected FRAME NAME=VALUE");
    return {frame, ParseInputChange(line.substr(gap))};
}

} // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view fileName) {
    InputScript script;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view whole = text.substr(0, text.find('\n'));
        // The last line may have no line end to skip, hence the minimum.
        text.remove_prefix(std::min(text.size(), whole.size() + 1));
        // Blank lines and comments count towards this bound too.
        if (number > MostLines) throw DataError(Format("{}: has more than {} lines", fileName, MostLines));
        if (whole.size() > LongestLine) {
            throw DataError(Format("{}:{}: the line is longer than {} bytes", fileName, number, LongestLine));
        }
        const std::string_view line = Trimmed(whole.substr(0, whole.find('#')));
        try {
            if (!line.empty()) script.Lines.push_back(ParseLine(line));
        } catch (const DataError& fault) {
            throw DataError(Format("{}:{}: {}", fileName, number, fault.what()));
        }
    }
    // The sort is stable so that a press and a release written for the same frame stay in that
    // order. `Input::BeginFrame` needs the lines sorted by frame.
    std::ranges::stable_sort(script.Lines, {}, &Line::Frame);
    return script;
}

InputScript InputScript::Read(std::istream& stream, std::string_view fileName) {
    std::string text;
    int lines = 0;
    std::size_t lineStart = 0;
    for (std::istreambuf_iterator<char> next(stream), end; next != end; ++next) {
        text += *next;
        if (*next == '\n') {
            // The line end itself is not counted, so a line of exactly `LongestLine` bytes passes.
            lineStart = text.size();
            ++lines;
        }
        // One byte past a bound is enough for `Parse` to name the fault.
        if (text.size() - lineStart > LongestLine || lines > MostLines) break;
    }
    return Parse(text, fileName);
}

std::string InputScript::ToText() const {
    std::string text;
    for (const Line& line : Lines) text += Format("{} {}\n", line.Frame, Describe(line.Change));
    return text;
}

} // namespace engine
