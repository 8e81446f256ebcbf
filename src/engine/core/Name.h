#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An interned text: copying and comparing cost one pointer, and making one allocates only the first time.
/// Names are made on the main thread only.
class Name {
public:
    Name() = default;
    Name(std::string_view text);
    Name(const char* text) : Name(std::string_view(text)) {}
    Name(const std::string& text) : Name(std::string_view(text)) {}

    /// The name of a text that has been made a name before; none otherwise. Never allocates, so it suits a look-up by
    /// a text that may name nothing.
    static std::optional<Name> Find(std::string_view text);

    const std::string& Text() const { return Interned ? *Interned : EmptyText(); }
    bool IsEmpty() const { return !Interned; }

    /// This name with a suffix.
    Name operator+(std::string_view suffix) const;

    bool operator==(const Name&) const = default;
    bool operator==(const char* text) const { return std::string_view(Text()) == text; }

    /// True when this is any of the given names.
    template <class... Names> bool IsAnyOf(const Names&... names) const { return ((*this == names) || ...); }

private:
    friend struct std::hash<Name>;
    static const std::string& EmptyText();

    const std::string* Interned = nullptr;
};

} // namespace engine

/// For look-ups only: the order of a table of names differs from run to run.
template <> struct std::hash<engine::Name> {
    std::size_t operator()(engine::Name name) const noexcept { return std::hash<const void*>{}(name.Interned); }
};
