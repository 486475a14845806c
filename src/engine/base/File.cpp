/*
 * Reads whole files as raw bytes into a buffer sized beforehand, either to return them or to
 * compare them.
 */
#include "engine/base/File.h"

#include "engine/base/Error.h"

#include <fstream>

namespace fc {

std::string ReadFile(const std::filesystem::path& file)
{
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    // On failure the size is the largest integer there is, which must not become a string length.
    std::string bytes(failure ? 0 : size, '\0');
    if (failure || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw Error("{}: cannot be read", file.string());
    return bytes;
}

bool FileHolds(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code failure;
    // A file of another size is ruled out without being opened.
    if (std::filesystem::file_size(file, failure) != bytes.size() || failure)
        return false;
    std::string held(bytes.size(), '\0');
    return std::ifstream(file, std::ios::binary).read(held.data(), std::ssize(held)) && held == bytes;
}

} // namespace fc
