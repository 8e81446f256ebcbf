#include "engine/core/Format.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace engine {

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    if (arguments.size() == 0) return std::string(pattern);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    store.reserve(arguments.size(), 0);
    for (const FormatArgument& argument : arguments) {
        std::visit([&](auto value) { store.push_back(value); }, argument.Value);
    }
    return fmt::vformat(pattern, store);
}

} // namespace engine
