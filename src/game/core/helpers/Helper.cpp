/*
 * Small helpers for text, child lookup, table lookup and random points, none of which keeps state
 * of its own. LoadScene uses several together: it cuts a scene name into codes and finds objects
 * and texts by them.
 */
#include "game/core/helpers/Helper.h"

#include <charconv>

namespace game::Helper {
namespace {

/// Moves the letters of the alphabet that starts at `from` into the one that starts at `to`.
std::string ChangeCase(std::string_view text, char from, char to) {
    std::string changed(text);
    for (char& letter : changed) {
        // Both alphabets span 26 consecutive codes, so one offset serves either direction. Other
        // characters pass through unchanged.
        if (letter >= from && letter <= from + ('z' - 'a')) letter = static_cast<char>(letter - from + to);
    }
    return changed;
}

} // namespace

std::string ToLower(std::string_view text) { return ChangeCase(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ChangeCase(text, 'a', 'A'); }

int ToInt(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    constexpr int NotANumber = -1;

    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return NotANumber;
    text = text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
    // std::from_chars accepts a minus but no plus, so one plus is removed. In "+-5" it stays,
    // which makes the text fail instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // Trailing characters as in "12a", or a value too large for int, give -1, which a caller
    // cannot tell from the text "-1".
    return problem == std::errc{} && stop == end ? value : NotANumber;
}

std::string_view NamePart(std::string_view name, int index) {
    // For "hqz_a_vk" and index 2 this drops "hqz_" and then "a_", leaving "vk". The result is a
    // view into the caller's text and must not outlive it.
    for (; index > 0; --index) {
        const std::size_t underscore = name.find('_');
        if (underscore == name.npos) return {};
        name.remove_prefix(underscore + 1);
    }
    return name.substr(0, name.find('_'));
}

std::string Replaced(std::string text, std::string_view mark, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contains the mark is not
    // replaced again and the loop ends.
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

Ref<SceneObject> FindInChildren(const SceneObject& parent, Name name, bool recursive) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        if (parent.Child(index).GetName() == name) return parent.Child(index);
    }
    // Goes branch by branch: a deep match under the first child wins over a shallower one under
    // the second.
    for (int index = 0; recursive && index < parent.ChildCount(); ++index) {
        if (const auto found = FindInChildren(parent.Child(index), name, true)) return found;
    }
    return nullptr;
}

std::string GetValue(const TextTable& table, std::string_view key, const TextTable* fallback) {
    if (const auto entry = table.find(key); entry != table.end()) return entry->second;
    // The fallback is searched without a fallback of its own, so at most two tables are read.
    return fallback ? GetValue(*fallback, key) : "Key not found.";
}

Vector3 InsideUnitCube() {
    return {Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)};
}

} // namespace game::Helper
