#pragma once

#include <filesystem>
#include <string>

namespace fc {

/// The whole of a regular file. Throws an `Error` that names it when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

} // namespace fc
