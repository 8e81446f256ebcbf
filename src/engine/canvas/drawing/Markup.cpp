/*
 * Turns marked-up text into a flat list of symbols, taking each piece off the front of one shared
 * view. Tags are tried first; one that does not parse takes nothing, so its bracket is then read
 * as an ordinary character. Nested colours are nested calls, and a closing tag returns to the
 * colour outside.
 */
#include "engine/canvas/drawing/Markup.h"

#include "engine/core/Parse.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t Unreadable = U'?';
constexpr int DeepestNesting = 16;

// The text must not be empty. At least one byte is taken, so the reading always moves on.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones count the bytes. 0xC3 has two, so 0xC3 0xA9 gives 3 << 6 | 0x29, which is
    // 0xE9. A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Unreadable;

    char32_t character = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken, text.remove_prefix(1)) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Unreadable;
        character = character << 6 | (text.front() & 0x3F);
    }
    return character;
}

/// Takes a tag that starts with `opening` off the text, if `parse` accepts its value.
template <class Parser> auto TakeTag(std::string_view& text, std::string_view opening, Parser parse) {
    const std::size_t end = text.starts_with(opening) ? text.find('>') : text.npos;
    const auto value = end == text.npos ? std::nullopt : parse(text.substr(opening.size(), end - opening.size()));
    if (value) text.remove_prefix(end + 1);
    return value;
}

/// Reads up to the end of the present colour, or of the text.
void ReadSpan(std::string_view& text, std::optional<Color> tint, int depth, std::vector<Symbol>& symbols) {
    constexpr std::string_view EndOfColor = "</color>";
    while (!text.empty()) {
        if (text.starts_with(EndOfColor)) {
            text.remove_prefix(EndOfColor.size());
            // At the outermost level a closing tag without a partner is dropped.
            if (depth > 0) return;
        } else if (const auto color = TakeTag(text, "<color=", Color::Parse)) {
            // At the deepest level a further colour only replaces the present one, which bounds
            // the recursion whatever the text holds.
            if (depth < DeepestNesting) ReadSpan(text, color, depth + 1, symbols);
            else tint = color;
        } else if (const auto sprite = TakeTag(text, "<sprite=", ParseNumber<int>)) {
            symbols.push_back({.Sprite = *sprite});
        } else if (const char32_t character = TakeCharacter(text); character != '\r') {
            symbols.push_back({.Character = character == '\t' ? U' ' : character, .Tint = tint});
        }
    }
}

} // namespace

void ReadMarkup(std::string_view text, std::vector<Symbol>& symbols) {
    symbols.clear();
    ReadSpan(text, std::nullopt, 0, symbols);
}

} // namespace engine
