#pragma once

#include "engine/input/InputChange.h"

namespace engine {

/// What was pressed in which frame. As text, lines of `FRAME NAME=VALUE`; `#` starts a comment.
struct InputScript {
    struct Line {
        int Frame = 0;
        InputChange Change;
    };

    /// Throws a `DataError` that names `fileName` and the line.
    static InputScript Parse(std::string_view text, std::string_view fileName);

    std::string ToText() const;

    std::vector<Line> Lines; ///< in order of frame
};

} // namespace engine
