#include "engine/text/Format.h"

#include "engine/base/Error.h"
#include "engine/base/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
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
    // As the server refuses them: C0, DEL and C1; every format character, which shows as nothing or turns the
    // direction of what follows; the line and paragraph separators.
    struct Span {
        char32_t first;
        char32_t last;
    };
    static constexpr std::array<Span, 23> kHidden{{
        {0x00, 0x1F},       {0x7F, 0x9F},       {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},
        {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    }};
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t point = following == 0 ? lead : lead & (0x3F >> following);
        for (int i = 0; i < following && at < text.size(); ++i)
            point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
        if (std::ranges::none_of(kHidden,
                                 [point](Span span) { return point >= span.first && point <= span.last; }))
            shown += text.substr(start, at - start);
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
