#include "engine/text/Format.h"

#include "engine/base/Error.h"
#include "engine/base/Parse.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fc {
namespace {

struct NumberStyle {
    int digits = 1;
    int decimals = 0;
};

std::optional<NumberStyle> ParseStyle(std::string_view style)
{
    if (style.starts_with('0') && style.find_first_not_of("0.") == style.npos) {
        const std::size_t point = std::min(style.find('.'), style.size());
        const std::size_t decimals = point < style.size() ? style.size() - point - 1 : 0;
        return NumberStyle{static_cast<int>(point), static_cast<int>(decimals)};
    }
    if (style == "D")
        return NumberStyle{};
    if (style == "F")
        return NumberStyle{.decimals = 2};
    const auto count = style.empty() ? std::nullopt : ParseNumber<std::uint8_t>(style.substr(1));
    if (count && style.front() == 'D')
        return NumberStyle{.digits = *count};
    if (count && style.front() == 'F')
        return NumberStyle{.decimals = *count};
    return std::nullopt;
}

std::string Styled(std::string_view text, NumberStyle)
{
    return std::string(text);
}

std::string Styled(double number, NumberStyle style)
{
    const double unit = std::pow(10.0, style.decimals);
    const double rounded = std::round(number * unit) / unit;
    const int width = style.digits + (style.decimals > 0 ? style.decimals + 1 : 0);
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), width, style.decimals);
}

std::string Styled(std::int64_t number, NumberStyle style)
{
    if (style.decimals > 0)
        return Styled(static_cast<double>(number), style);
    return fmt::format("{:0{}}", number, style.digits + (number < 0 ? 1 : 0));
}

/// The text for what stands between a pair of braces, if that makes sense.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments)
{
    const std::size_t colon = placeholder.find(':');
    const auto index = ParseNumber<std::size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;

    const auto& argument = arguments.begin()[*index].value;
    if (colon == placeholder.npos)
        return std::visit([](auto value) { return fmt::to_string(value); }, argument);
    const auto style = ParseStyle(placeholder.substr(colon + 1));
    if (!style)
        return std::nullopt;
    return std::visit([&](auto value) { return Styled(value, *style); }, argument);
}

/// As the server refuses them in a name: control characters, NUL included; every format character, which
/// shows as nothing or turns the direction of what follows, so that one name could pass for another; and the
/// line and paragraph separators.
bool IsHidden(gunichar point)
{
    switch (g_unichar_type(point)) {
    case G_UNICODE_CONTROL:
    case G_UNICODE_FORMAT:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR: return true;
    default: return false;
    }
}

} // namespace

// By way of its decimal form, so that 1.15f is 1.15 and not 1.14999998.
FormatArgument::FormatArgument(float number)
    : value(ParseNumber<double>(fmt::to_string(number)).value_or(0.0))
{
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += pattern[i++];
            continue;
        }
        if (rest.front() != '{') {
            text += rest.front();
            continue;
        }
        const std::size_t close = rest.find('}');
        const auto filled = close == rest.npos ? std::nullopt : Fill(rest.substr(1, close - 1), arguments);
        if (!filled)
            throw Error("cannot fill \"{}\" with {} argument(s)", pattern, arguments.size());
        text += *filled;
        i += close;
    }
    return text;
}

std::string ToUpper(std::string text)
{
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

std::string ShownAsWritten(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        const gunichar point = g_utf8_get_char_validated(at, end - at);
        // A byte that is not UTF-8, or a NUL, goes alone, so that the character right after it is kept. What
        // is kept is whole characters only, none hidden: a name that the server takes as it is shown.
        if (!g_unichar_validate(point)) {
            ++at;
            continue;
        }
        const char* const next = g_utf8_next_char(at);
        if (!IsHidden(point))
            shown.append(at, next);
        at = next;
    }
    return shown;
}

std::string FormatCountdown(double seconds)
{
    const auto whole = static_cast<std::int64_t>(std::max(0.0, seconds));
    return Format("{0:00}:{1:00}:{2:00}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string FormatWithoutDays(Ticks span)
{
    return FormatCountdown(static_cast<double>(span % kTicksPerDay) / kTicksPerSecond);
}

} // namespace fc
