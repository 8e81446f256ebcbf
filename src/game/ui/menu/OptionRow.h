#pragma once

#include "game/core/options/Settings.h"

#include <variant>

namespace game {

/// One row of an option page: what it is called, which option it edits and how.
struct OptionRow {
    using Options = Settings::GameSettings;
    using Choice = int Options::*;
    using Volume = float Options::*;
    using Language = Name Options::*;

    std::string_view Title;
    std::variant<std::monostate, Choice, Volume, Language> Option; ///< none for a row that leads somewhere
    std::span<const std::string_view> Labels = {};                 ///< keys of the option labels, by value
    std::array<std::string_view, 3> Help = {};                     ///< one line, or one for each value

    bool IsEditable() const { return Option.index() != 0; }

    /// An index into `Labels`, whatever is stored.
    int ValueIn(const Options& options) const;

    /// 0 to 1 for a volume; else none.
    std::optional<float> LevelIn(const Options& options) const;
    std::string_view HelpFor(const Options& options) const;

    /// To the previous or the next label, wrapping round; or a volume down or up by a tenth.
    void Step(Options& options, int direction) const;
    void Copy(const Options& from, Options& to) const;
};

} // namespace game
