/*
 * Owns a uniquely named folder under the system's temporary directory and fills it with files on
 * request.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fc {

/// A fresh folder that is removed with all it holds.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp overwrites the six X's in place, so it needs a writable string.
        std::string pattern = std::filesystem::temp_directory_path() / "fennowcrag-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create " + pattern);
        m_path = pattern;
    }
    // A copy would remove the folder while the other still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir()
    {
        // With an error code, a failed removal doesn't throw from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

    void Write(const std::filesystem::path& file, std::string_view bytes) const
    {
        std::filesystem::create_directories((m_path / file).parent_path());
        std::ofstream(m_path / file, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path m_path;
};

} // namespace fc
