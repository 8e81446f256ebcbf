#pragma once

#include "game/core/story/StoryProgress.h"

namespace engine {
struct XmlElement;
}

namespace game {

/// How a stage rewards one character's time and rings, and what each rank takes.
struct ScoreTable {
    static constexpr int TopRank = 0;    ///< S
    static constexpr int LowestRank = 4; ///< D

    int TimeBonusBase = 0;
    int TimeBonusRate = 0;                    ///< points lost per whole second
    int RingBonusRate = 0;                    ///< points per ring
    std::array<int, LowestRank> Thresholds{}; ///< the least total of S, A, B and C

    /// None, with an error in the log, when the table is missing or malformed.
    static std::optional<ScoreTable> For(const StageCodes& stage);

    int TimeBonus(float seconds) const;
    int RingBonus(int rings) const;
    int Rank(int totalScore) const;
};

/// For the data check: throws a `DataError` for a score table, among the tables, that has a number which does not read
/// as one. The game takes such a number as -1.
void CheckScoreTable(std::string_view file, const XmlElement& root);

/// The nearest number of points that an `int` holds.
int ToPoints(long long points);

} // namespace game
