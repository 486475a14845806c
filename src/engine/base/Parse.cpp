/*
 * Validates UTF-8 through GLib and reads hex colours, yielding an empty optional for malformed
 * ones.
 */
#include "engine/base/Parse.h"

#include <glib.h>

namespace fc {

bool IsUtf8(std::string_view text)
{
    return g_utf8_validate_len(text.data(), text.size(), nullptr) != 0;
}

std::optional<Color> ParseHexColor(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;
    const auto hex = ParseNumber<std::uint32_t>(text.substr(1), 16);
    if (!hex)
        return std::nullopt;
    // "#11223380" gives colour 0x112233 and alpha 0x80 / 255, about 0.5.
    return hasAlpha ? Rgb(*hex >> 8, static_cast<float>(*hex & 0xff) / 255) : Rgb(*hex);
}

} // namespace fc
