/*
 * Splits a text into plain pieces and colour tags, and decodes the pieces into characters that
 * each carry the colour in force. Open colours form a stack: a closing tag brings back the colour
 * round it. Each step either consumes a valid tag or passes on at least one byte as text, so the
 * parsing comes to an end.
 */
#include "engine/text/StyledText.h"

#include "engine/base/Parse.h"

#include <hb.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace fc {
namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array kNamedColors{
    NamedColor{"white", Rgb(0xffffff)},  NamedColor{"black", Rgb(0x2b2140)},
    NamedColor{"grey", Rgb(0x8d86a6)},   NamedColor{"red", Rgb(0xf0524f)},
    NamedColor{"orange", Rgb(0xffb627)}, NamedColor{"yellow", Rgb(0xffc93c)},
    NamedColor{"green", Rgb(0x62c93f)},  NamedColor{"blue", Rgb(0x3d9bf5)},
    NamedColor{"purple", Rgb(0xc45cf0)},
};

std::optional<Color> ParseTagColor(std::string_view value)
{
    if (const auto named = std::ranges::find(kNamedColors, value, &NamedColor::name);
        named != kNamedColors.end())
        return named->color;
    return ParseHexColor(value);
}

/// Obeys the tag that `text` starts with and returns its length, or 0 when there is none.
std::size_t ReadTag(std::string_view text, std::vector<Color>& openColors)
{
    // A closing tag with nothing open is left to be shown as text.
    if (text.starts_with(kClosingTag) && !openColors.empty()) {
        openColors.pop_back();
        return kClosingTag.size();
    }
    const std::size_t end = text.starts_with(kOpeningTag) ? text.find('>') : text.npos;
    if (end == text.npos)
        return 0;
    // For "<color=red>" `end` is 10, the value is the 3 characters from 7 on, and the length
    // returned is 11.
    const auto color = ParseTagColor(text.substr(kOpeningTag.size(), end - kOpeningTag.size()));
    if (!color)
        return 0;
    openColors.push_back(*color);
    return end + 1;
}

void Append(StyledText& text, std::string_view utf8, std::optional<Color> color)
{
    if (utf8.empty())
        return;
    hb_buffer_t* decoder = hb_buffer_create();
    hb_buffer_add_utf8(decoder, utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    unsigned count = 0;
    // Before any shaping the buffer holds one entry for each character, with its code point.
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(decoder, &count);
    for (unsigned i = 0; i < count; ++i) {
        const char32_t character = decoded[i].codepoint;
        // Other control characters are dropped, so "\r\n" leaves just the line break.
        if (character == U'\t')
            text.characters += U' ';
        else if (character >= U' ' || character == U'\n')
            text.characters += character;
    }
    hb_buffer_destroy(decoder);
    // Only the characters just added take this colour; the earlier ones keep theirs, and both
    // lists stay equally long.
    text.colors.resize(text.characters.size(), color);
}

} // namespace

StyledText StyledText::Parse(std::string_view utf8, bool obeyTags)
{
    StyledText text;
    std::vector<Color> openColors;
    while (!utf8.empty()) {
        std::size_t length = obeyTags ? ReadTag(utf8, openColors) : 0;
        if (length == 0) {
            // The search starts at 1 to step over a '<' that turned out to be no tag: "a<b" goes
            // in as "a" and "<b". Cutting before an ASCII character never splits a UTF-8 sequence.
            length = std::min(utf8.find('<', 1), utf8.size());
            Append(text, utf8.substr(0, length),
                   openColors.empty() ? std::nullopt : std::optional(openColors.back()));
        }
        utf8.remove_prefix(length);
    }
    return text;
}

} // namespace fc
