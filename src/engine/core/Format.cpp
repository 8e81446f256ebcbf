#include "engine/core/Format.h"

#include <array>
#include <fmt/args.h>
#include <fmt/format.h>

namespace engine {
namespace {

/// More arguments than this are gathered on the heap.
constexpr std::size_t MostArgumentsOnStack = 16;

/// Taken out of a store of one: it holds a number itself, and refers to text where the text lies.
template <class Value> fmt::format_context::format_arg ToFormatArgument(const Value& value) {
    return fmt::format_args(fmt::make_format_args(value)).get(0);
}

/// Calls `write` with the arguments, which lie on the stack where they fit.
template <class Write> auto WithArguments(std::initializer_list<FormatArgument> arguments, Write write) {
    if (arguments.size() > MostArgumentsOnStack) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        store.reserve(arguments.size(), 0);
        for (const FormatArgument& argument : arguments) {
            std::visit([&](auto value) { store.push_back(value); }, argument.Value);
        }
        return write(fmt::format_args(store));
    }
    std::array<fmt::format_context::format_arg, MostArgumentsOnStack> values;
    auto value = values.begin();
    for (const FormatArgument& argument : arguments) {
        *value++ = std::visit([](const auto& held) { return ToFormatArgument(held); }, argument.Value);
    }
    return write(fmt::format_args(values.data(), static_cast<int>(arguments.size())));
}

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    if (arguments.size() == 0) return std::string(pattern);
    return WithArguments(arguments, [&](fmt::format_args values) { return fmt::vformat(pattern, values); });
}

std::string_view FormatListInto(std::span<char> room, std::string& spill, std::string_view pattern,
                                std::initializer_list<FormatArgument> arguments) {
    if (arguments.size() == 0) return pattern;
    return WithArguments(arguments, [&](fmt::format_args values) -> std::string_view {
        const auto written = fmt::vformat_to_n(room.data(), room.size(), pattern, values);
        if (written.size <= room.size()) return {room.data(), written.size};
        spill = fmt::vformat(pattern, values);
        return spill;
    });
}

} // namespace engine
