#pragma once

#include "engine/base/Math.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace fc {

/// Nothing unless the whole text is one number that fits. A whole number may be given a base.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base)
{
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number, base...);
    return failure == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// Whether the bytes are text in UTF-8, and nothing else.
bool IsUtf8(std::string_view text);

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace fc
