#pragma once

#include "game/Engine.h"

namespace game {

/// Reads a text character by character. Nothing reads past its end: a read there gives 0 and marks the reader.
class StringRead {
public:
    explicit StringRead(std::string_view text) : Stream(text) {}

    char Read();
    char Peek() const;
    /// The characters up to, not including, the first `Limit`, where the reader stops. Empty and marked when there is
    /// no such character.
    std::string ReadUntil(char Limit);
    void Skip(int Count);

    /// Whether a read or skip went past the end.
    bool Overran() const { return PastEnd; }
    int Position = 0;

private:
    std::string Stream;
    bool PastEnd = false;
};

} // namespace game
