#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string_view>

/// Declares, in a namespace, an enumeration whose values go by name in data and traces. At most 50 names.
#define ENGINE_ENUM(Type, ...)                                                                                         \
    enum class Type { __VA_ARGS__ };                                                                                   \
    BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

/// The same, inside a class.
#define ENGINE_NESTED_ENUM(Type, ...)                                                                                  \
    enum class Type { __VA_ARGS__ };                                                                                   \
    BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace engine {

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

namespace detail {
template <template <class...> class Pack, class... Values> constexpr auto NamesOf(Pack<Values...>) {
    return std::array<std::string_view, sizeof...(Values)>{Values::name...};
}
} // namespace detail

/// The names of an enumeration, indexed by value.
template <NamedEnum E> inline constexpr auto EnumNames = detail::NamesOf(boost::describe::describe_enumerators<E>{});

/// Empty for a value that has no name.
template <NamedEnum E> constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>.size() ? EnumNames<E>[index] : std::string_view{};
}

template <NamedEnum E> constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; index < EnumNames<E>.size(); ++index) {
        if (EnumNames<E>[index] == name) return static_cast<E>(index);
    }
    return std::nullopt;
}

} // namespace engine
