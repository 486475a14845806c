#pragma once

#include <filesystem>
#include <string_view>

namespace fc {

/// Replaces a file, creating its folder if need be. Whenever the process or the machine stops, the path holds
/// the whole old content or the whole new one. Only the owner can read the file. A failure throws `Error`
/// and leaves the old file in place.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace fc
