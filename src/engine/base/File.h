#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fc {

/// The whole of a regular file. Throws an `Error` that names it when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Whether the file can be read and holds just these bytes.
bool FileHolds(const std::filesystem::path& file, std::string_view bytes);

} // namespace fc
