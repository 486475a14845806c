#pragma once

#include <string>

namespace fc {

/// That many unguessable bytes, as hexadecimal text. They owe nothing to the game's seed.
std::string SecureRandomHex(std::size_t bytes);

} // namespace fc
