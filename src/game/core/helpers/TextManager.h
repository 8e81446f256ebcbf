#pragma once

#include <map>
#include <string>

namespace game {

using TextTable = std::map<std::string, std::string, std::less<>>;

namespace TextManager {

/// Reads a table such as "msg_hint" afresh. A missing one is empty; a malformed one is logged and empty.
TextTable AsDictionary(std::string_view fileName);

} // namespace TextManager
} // namespace game
