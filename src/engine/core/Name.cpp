#include "engine/core/Name.h"

#include <array>
#include <unordered_set>

namespace engine {
namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Never freed, because static tables hold names until the program ends. Main thread only.
auto& Pool() {
    static auto& pool = *new std::unordered_set<std::string, TextHash, std::equal_to<>>();
    return pool;
}

} // namespace

Name::Name(std::string_view text) {
    if (text.empty()) return;
    const auto found = Pool().find(text);
    Interned = found != Pool().end() ? &*found : &*Pool().emplace(text).first;
}

std::optional<Name> Name::Find(std::string_view text) {
    if (text.empty()) return Name();
    const auto found = Pool().find(text);
    if (found == Pool().end()) return std::nullopt;
    Name name;
    name.Interned = &*found;
    return name;
}

Name Name::operator+(std::string_view suffix) const {
    // Joined on the stack where it fits: state changes do this in play.
    std::array<char, 128> joined;
    const std::size_t length = Text().size() + suffix.size();
    if (length > joined.size()) return Text() + std::string(suffix);
    suffix.copy(joined.data() + Text().copy(joined.data(), joined.size()), suffix.size());
    return std::string_view(joined.data(), length);
}

const std::string& Name::EmptyText() {
    static const std::string empty;
    return empty;
}

} // namespace engine
