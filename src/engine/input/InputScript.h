#pragma once

#include "engine/input/InputChange.h"

#include <iosfwd>

namespace engine {

/// What was pressed in which frame. As text, lines of `FRAME NAME=VALUE`; `#` starts a comment.
struct InputScript {
    struct Line {
        int Frame = 0;
        InputChange Change;
    };

    // A script is read no further than these bounds, since it may come from a pipe or a device that never ends.
    static constexpr int MostLines = 1'000'000;
    static constexpr std::size_t LongestLine = 1000; ///< in bytes, without the line's end

    /// Throws a `DataError` that names `fileName` and the line.
    static InputScript Parse(std::string_view text, std::string_view fileName);

    /// The same for a stream, which is read only as far as the first fault.
    static InputScript Read(std::istream& stream, std::string_view fileName);

    std::string ToText() const;

    std::vector<Line> Lines; ///< in order of frame
};

} // namespace engine
