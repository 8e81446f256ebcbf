/*
 * Input changes are turned into text and back here, for scripts and recordings. `ParseInputChange`
 * splits at the equals sign and picks a reader by how the name begins; what has no prefix and is
 * not the mouse must be one of `InputNames`. The readers check ranges and throw a `DataError` on
 * bad input. `Describe` goes the other way through the `TextOf` overloads, which share the
 * prefixes with the parser so that both sides agree.
 */
#include "engine/input/InputChange.h"

#include "engine/core/Format.h"
#include "engine/core/Parse.h"

namespace engine {
namespace {

constexpr std::string_view KeyPrefix = "Key ";
constexpr std::string_view TouchPrefix = "Touch ";

// This depends on the order of `InputNames`: inserting or moving an axis there means changing this
// count.
constexpr int AxisCount = 6;             ///< the first of `InputNames`, from -1 to 1; the rest run from 0 to 1
constexpr float LongestMouseMove = 8192; ///< pixels in one frame, the longest side of a picture

float ReadNumber(std::string_view text, float lowest, float highest) {
    const auto number = ParseNumber<float>(Trimmed(text));
    if (!number) throw DataError(Format("\"{}\" is not a number", text));
    if (*number < lowest || *number > highest) {
        throw DataError(Format("\"{}\" lies outside {} to {}", Trimmed(text), lowest, highest));
    }
    return *number;
}

Vector2 ReadPair(std::string_view text, float lowest, float highest) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) throw DataError(Format("expected X,Y but found \"{}\"", text));
    // Each half is trimmed by `ReadNumber`, so "0.9, 0.2" reads like "0.9,0.2".
    return {ReadNumber(text.substr(0, comma), lowest, highest), ReadNumber(text.substr(comma + 1), lowest, highest)};
}

KeyChange ReadKey(std::string_view name, std::string_view value) {
    const auto key = ParseKey(name);
    if (!key) throw DataError(Format("no such key: {}", name));
    // Any value in range but zero means down, so 0.5 is a press, and `TextOf` writes it back as 1.
    return {*key, ReadNumber(value, 0, 1) != 0};
}

TouchChange ReadTouch(std::string_view number, std::string_view value) {
    // Text that is not a number becomes -1 and so fails the same range check. The highest finger
    // let through, 10, is the mouse's.
    const int finger = ParseNumber<int>(number).value_or(-1);
    if (finger < 0 || finger >= FingerCount) throw DataError(Format("fingers count from 0 to {}", FingerCount - 1));
    if (value == "up") return {finger, std::nullopt};
    return {finger, ReadPair(value, 0, 1)}; // fractions of the screen
}

std::string TextOf(const NamedChange& change) { return Format("{}={}", InputNames.at(change.Index), change.Value); }
std::string TextOf(const MouseMove& move) { return Format("Mouse={},{}", move.Distance.x, move.Distance.y); }
std::string TextOf(const KeyChange& change) {
    return Format("{}{}={}", KeyPrefix, KeyName(change.Which), change.IsDown ? 1 : 0);
}
std::string TextOf(const TouchChange& touch) {
    const std::string place = touch.Place ? Format("{},{}", touch.Place->x, touch.Place->y) : "up";
    return Format("{}{}={}", TouchPrefix, touch.Finger, place);
}

} // namespace

int InputIndex(std::string_view name) {
    const auto found = std::ranges::find(InputNames, name);
    if (found == InputNames.end()) throw DataError(Format("no such input: {}", name));
    return static_cast<int>(found - InputNames.begin());
}

InputChange ParseInputChange(std::string_view text) {
    // In "Key ==1" the name is "Key =" and the value "1"; splitting at the first sign would leave
    // no key name.
    const std::size_t equals = text.rfind('='); // the last one, since a key may be called "="
    if (equals == text.npos) throw DataError("expected NAME=VALUE");
    const std::string_view name = Trimmed(text.substr(0, equals));
    const std::string_view value = Trimmed(text.substr(equals + 1));

    if (name.starts_with(KeyPrefix)) return ReadKey(name.substr(KeyPrefix.size()), value);
    if (name.starts_with(TouchPrefix)) return ReadTouch(name.substr(TouchPrefix.size()), value);
    if (name == "Mouse") return MouseMove{ReadPair(value, -LongestMouseMove, LongestMouseMove)};
    const int index = InputIndex(name);
    // "D-Pad X=-1" is accepted as its index, 4, is below `AxisCount`, while "Button A=-1" is
    // refused.
    return NamedChange{index, ReadNumber(value, index < AxisCount ? -1.0f : 0.0f, 1)};
}

std::string Describe(const InputChange& change) {
    // A new kind of change needs a `TextOf` here and an `Apply` in `Input`, or the visits do not
    // compile.
    return std::visit([](const auto& kind) { return TextOf(kind); }, change);
}

} // namespace engine
