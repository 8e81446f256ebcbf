/*
 * Reads a stage's score table from XML and turns time, rings and totals into points and ranks.
 * `For` loads the table by stage and character and tolerates unreadable numbers, while
 * `CheckScoreTable` runs the same reader strictly over the table files. Bonuses are worked out in
 * `long long` and brought back into range by `ToPoints`.
 */
#include "game/core/story/ScoreTable.h"

#include "engine/core/Parse.h"
#include "engine/data/Xml.h"
#include "game/core/helpers/Helper.h"

namespace game {
namespace {

constexpr int TimeBonusHandicap = 10'000; ///< comes off every table's base

constexpr std::string_view Folder = "Win32-Xenon/stage/";
constexpr int NotANumber = -1; ///< what a number that does not read counts as

/// Strictly, a number that does not read is refused.
ScoreTable Read(const XmlElement& root, bool isStrict = false) {
    ScoreTable table;
    for (const XmlElement& element : root.Children) {
        const auto number = [&](std::string_view name) {
            const auto text = element.Attribute(name);
            if (!text) throw DataError(Format("<{}> lacks \"{}\"", element.Tag, name));
            const int value = Helper::ToInt(*text);
            // A real -1 and a failed read give the same value, so only the text tells them apart:
            // "-1" passes, "abc" is refused.
            if (isStrict && value == NotANumber && Trimmed(*text) != "-1") {
                throw DataError(
                    Format("<{}> {}=\"{}\" is not a whole number, and counts as -1", element.Tag, name, *text));
            }
            return value;
        };
        if (element.Tag == "timebonus") {
            table.TimeBonusBase = number("base");
            table.TimeBonusRate = number("rate");
        } else if (element.Tag == "ringbonus") {
            table.RingBonusRate = number("rate");
        } else if (element.Tag == "rank") {
            table.Thresholds = {number("s"), number("a"), number("b"), number("c")};
            number("d"); // must be there, though anything below C is a D
        }
    }
    return table;
}

} // namespace

std::optional<ScoreTable> ScoreTable::For(const StageCodes& stage) {
    const std::string path = Format("{}{}/{}", Folder, stage.Stage, stage.Character);
    try {
        if (const auto text = Load<TextAsset>(path)) return Read(XmlElement::Parse(*text));
        LogError("There is no score table \"{}\"", path);
    } catch (const DataError& failure) {
        LogError("The score table \"{}\" is malformed: {}", path, failure.what());
    }
    return std::nullopt;
}

// Files outside the score table folder are passed over without a complaint.
void CheckScoreTable(std::string_view file, const XmlElement& root) {
    if (file.starts_with("resources/") && file.substr(std::string_view("resources/").size()).starts_with(Folder)) {
        Read(root, /*isStrict=*/true);
    }
}

// Only whole seconds cost points. With a base of 50,000 and a rate of 20, 90.7 seconds give 50,000
// - 1,800 - 10,000 = 38,200. A negative result becomes 0.
int ScoreTable::TimeBonus(float seconds) const {
    const long long lost = static_cast<long long>(TimeBonusRate) * FloorToInt(seconds);
    return Max(ToPoints(TimeBonusBase - lost - TimeBonusHandicap), 0);
}

int ScoreTable::RingBonus(int rings) const { return ToPoints(static_cast<long long>(RingBonusRate) * rings); }

// The first threshold reached wins, so they must run from highest to lowest. With 500, 400, 300
// and 200, a total of 350 gives 2, a B. If none is reached, the end of the array gives 4, which is
// `LowestRank`.
int ScoreTable::Rank(int totalScore) const {
    const auto reached = std::ranges::find_if(Thresholds, [&](int least) { return totalScore >= least; });
    return static_cast<int>(reached - Thresholds.begin());
}

int ToPoints(long long points) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(points, Limits::min(), Limits::max()));
}

} // namespace game
