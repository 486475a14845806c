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
    // U+061C, U+200E and U+200F, U+202A to U+202E, U+2066 to U+2069, in UTF-8.
    constexpr std::array<std::string_view, 12> kDirectionMarks{
        "\xD8\x9C",     "\xE2\x80\x8E", "\xE2\x80\x8F", "\xE2\x80\xAA", "\xE2\x80\xAB", "\xE2\x80\xAC",
        "\xE2\x80\xAD", "\xE2\x80\xAE", "\xE2\x81\xA6", "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9"};
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::string_view rest = text.substr(at);
        if (byte < 0x20 || byte == 0x7F) {
            ++at;
        } else if (byte == 0xC2 && rest.size() > 1 && static_cast<unsigned char>(rest[1]) <= 0x9F) {
            at += 2; // U+0080 to U+009F
        } else if (const auto mark = std::ranges::find_if(
                       kDirectionMarks, [rest](std::string_view mark) { return rest.starts_with(mark); });
                   mark != kDirectionMarks.end()) {
            at += mark->size();
        } else {
            shown += text[at++];
        }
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
