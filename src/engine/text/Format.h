#pragma once

#include "engine/time/Clock.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace fc {

/// One value handed to `Format`: a whole number, a fraction or a text.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number);
    FormatArgument(double number) : value(number) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the placeholders of a text for the player:
///
///     {0}             the first argument as it is
///     {0:D}  {0:D2}   a whole number, of at least two digits
///     {0:F1}          with one decimal; halves round away from zero
///     {0:00} {0:0.0}  the same two, written as a picture
///     {{  }}          a brace
///
/// Throws `Error` for a malformed pattern or a placeholder without an argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// Changes the ASCII letters only.
std::string ToUpper(std::string text);

/// The text less its control characters, its format characters (those that show as nothing or turn the
/// direction of what follows) and its line and paragraph separators, so that it shows as it is written and
/// one name cannot pass for another: what the server refuses in a name.
std::string ShownAsWritten(std::string_view text);

/// "hh:mm:ss". Fractions of a second are dropped, hours go past 99, and a time that is up reads 00:00:00.
std::string FormatCountdown(double seconds);
/// The same for a span of the calendar, less its whole days.
std::string FormatWithoutDays(Ticks span);

} // namespace fc
