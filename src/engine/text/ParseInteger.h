#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace fc {

/// The number that a whole text spells in decimal digits; nothing for any other text, or for one out of
/// range.
template <class Integer = int>
std::optional<Integer> ParseInteger(std::string_view text)
{
    Integer number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace fc
