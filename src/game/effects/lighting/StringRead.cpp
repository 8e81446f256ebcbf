/*
 * Moves one cursor over a text, with a past-end mark that stays set once ReadUntil or Skip fails.
 */
#include "game/effects/lighting/StringRead.h"

namespace game {

char StringRead::Read() {
    const char c = Peek();
    if (!PastEnd) ++Position;
    return c;
}

char StringRead::Peek() const {
    if (Position < 0 || Position >= std::ssize(Stream)) return '\0';
    return Stream[static_cast<std::size_t>(Position)];
}

std::string StringRead::ReadUntil(char Limit) {
    if (Position < 0 || Position > std::ssize(Stream)) {
        PastEnd = true;
        return {};
    }
    const std::size_t end = Stream.find(Limit, static_cast<std::size_t>(Position));
    if (end == std::string::npos) {
        PastEnd = true;
        return {};
    }
    std::string text = Stream.substr(static_cast<std::size_t>(Position), end - static_cast<std::size_t>(Position));
    // The cursor rests on Limit: in "1,2" a second search for the comma gives an empty, unmarked
    // result unless Skip(1) comes between.
    Position = static_cast<int>(end);
    return text;
}

void StringRead::Skip(int Count) {
    // Summed as long long so a huge Count cannot overflow; landing exactly on the end is allowed.
    if (Count < 0 || Position + static_cast<long long>(Count) > std::ssize(Stream)) {
        PastEnd = true;
        Position = static_cast<int>(std::ssize(Stream));
        return;
    }
    Position += Count;
}

} // namespace game
