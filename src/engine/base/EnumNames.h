#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an enumeration's values from 0 to 63, as the compiler spells them.
namespace fc {
namespace detail {

template <auto Value>
consteval std::string_view EnumeratorName()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + std::string_view("Value = ").size());
    text = text.substr(0, text.find_first_of(";]"));

    // A value without an enumerator is spelled as a cast: "(Type)7".
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, std::size_t... Values>
consteval auto EnumeratorNames(std::index_sequence<Values...>)
{
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

} // namespace detail

template <class Enum>
constexpr auto kEnumNames = detail::EnumeratorNames<Enum>(std::make_index_sequence<64>());

/// Empty for a value that has no name.
template <class Enum>
constexpr std::string_view NameOf(Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name)
{
    for (std::size_t i = 0; i < kEnumNames<Enum>.size(); ++i) {
        if (!name.empty() && kEnumNames<Enum>[i] == name)
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace fc
