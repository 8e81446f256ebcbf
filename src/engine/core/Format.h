#pragma once

#include "engine/core/Name.h"

#include <concepts>
#include <initializer_list>
#include <span>
#include <variant>

namespace engine {

/// One argument of `Format`.
struct FormatArgument {
    FormatArgument(std::integral auto number) : Value(static_cast<long long>(number)) {}
    FormatArgument(float number) : Value(number) {}
    FormatArgument(double number) : Value(number) {}
    FormatArgument(const char* text) : Value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : Value(text) {}
    FormatArgument(const std::string& text) : Value(std::string_view(text)) {}
    FormatArgument(Name name) : Value(std::string_view(name.Text())) {}

    std::variant<long long, float, double, std::string_view> Value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// The same text, written into `room` where it fits and otherwise into `spill`: a short one costs no allocation.
std::string_view FormatListInto(std::span<char> room, std::string& spill, std::string_view pattern,
                                std::initializer_list<FormatArgument> arguments);

/// Fills the braces of a pattern such as "{:02}:{:05.2f}". A pattern without arguments is taken as it stands.
template <class... Arguments> std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

} // namespace engine
