#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

/// The game's read-only data, by resource path ("Json/Level.json"). The first root that has a file wins.
class Assets {
public:
    /// The generated and the authored assets beside the running program.
    Assets();

    /// Lays another folder over the others.
    void AddRoot(std::filesystem::path root);

    bool Exists(std::string_view resource) const;

    /// These throw an `Error` that names a missing resource.
    std::filesystem::path Path(std::string_view resource) const;
    std::string Read(std::string_view resource) const;

    /// The resource paths of the files below a folder that have this extension (".xml"), sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::filesystem::path> m_roots;
};

} // namespace fc
