/*
 * Reads, steps and copies the one option that a row edits, whichever type it has. The variant
 * holds a pointer to a member of the settings, so the same row works on any copy of them. Stored
 * values are brought into range on reading, and Step starts from that corrected value.
 */
#include "game/ui/menu/OptionRow.h"

#include "game/ui/MenuInput.h"

namespace game {
namespace {

constexpr float QuietestVolume = 0.001f; ///< the mixer takes its logarithm
constexpr float VolumeStep = 0.1f;

float ClampVolume(float volume) { return Clamp(volume, QuietestVolume, 1.0f); }

int LanguageIndex(Name language) {
    const auto& all = Settings::LanguageArray;
    return static_cast<int>(std::ranges::find(all, language.Text()) - all.begin());
}

} // namespace

int OptionRow::ValueIn(const Options& options) const {
    const int last = static_cast<int>(Labels.size()) - 1;
    if (const auto* choice = std::get_if<Choice>(&Option)) return Clamp(options.**choice, 0, last);
    // An unknown language gives the array's size as its index, which Min brings down to the last
    // label.
    if (const auto* language = std::get_if<Language>(&Option)) return Min(LanguageIndex(options.**language), last);
    return 0;
}

std::optional<float> OptionRow::LevelIn(const Options& options) const {
    const auto* volume = std::get_if<Volume>(&Option);
    return volume ? std::optional(ClampVolume(options.**volume)) : std::nullopt;
}

std::string_view OptionRow::HelpFor(const Options& options) const {
    // An empty second line means that the first serves for all values.
    return Help[1].empty() ? Help[0] : Help.at(static_cast<std::size_t>(ValueIn(options)));
}

void OptionRow::Step(Options& options, int direction) const {
    if (const auto level = LevelIn(options)) {
        // From 0.95 a step up stops at 1. From 0.05 a step down stops at 0.001, and the next step
        // up gives 0.101.
        options.*std::get<Volume>(Option) = ClampVolume(*level + VolumeStep * static_cast<float>(direction));
        return;
    }
    // With three labels, a step up from 2 gives 0 and a step down from 0 gives 2.
    const int value = MenuInput::Wrapped(ValueIn(options), direction, static_cast<int>(Labels.size()));
    // The row must be editable: one without an option would make std::get throw.
    if (const auto* choice = std::get_if<Choice>(&Option)) options.** choice = value;
    else options.*std::get<Language>(Option) = Settings::LanguageArray.at(static_cast<std::size_t>(value));
}

void OptionRow::Copy(const Options& from, Options& to) const {
    const auto copy = [&]<class Member>(Member member) {
        // Skips the empty alternative, so a row that only leads somewhere copies nothing.
        if constexpr (std::is_member_pointer_v<Member>) to.*member = from.*member;
    };
    std::visit(copy, Option);
}

} // namespace game
