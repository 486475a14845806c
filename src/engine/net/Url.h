#pragma once

#include <string>
#include <string_view>

namespace fc {

/// Percent-encodes a text, so that it stays one value in an address whatever it holds.
std::string EscapeForUrl(std::string_view text);

} // namespace fc
