/*
 * Finds a header by scanning the list in order, letter case aside, and returns a copy of the first
 * match's value.
 */
#include "engine/net/HttpMessages.h"

#include <algorithm>
#include <cctype>

namespace fc {

std::optional<std::string> HttpResponse::Header(std::string_view name) const
{
    // The unsigned parameter keeps bytes above 127 from reaching tolower as negative numbers,
    // which would be undefined.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, {}, lower, lower))
            return value;
    }
    return std::nullopt;
}

} // namespace fc
