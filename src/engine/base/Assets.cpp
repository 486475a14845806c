/*
 * Looks resources up in an ordered list of root folders, where an earlier root hides the same path
 * in a later one. Path settles which root wins and Read relies on it, while List merges them all.
 */
#include "engine/base/Assets.h"

#include "engine/base/Error.h"
#include "engine/base/File.h"

#include <algorithm>
#include <set>

namespace fc {

namespace fs = std::filesystem;

Assets::Assets()
{
    // The program sits one folder below home: /opt/game/bin/run finds /opt/game/assets, whatever
    // the working directory.
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    m_roots = {home / "generated", home / "assets"};
}

void Assets::AddRoot(fs::path root)
{
    m_roots.insert(m_roots.begin(), std::move(root));
}

bool Assets::Exists(std::string_view resource) const
{
    return std::ranges::any_of(m_roots, [&](const fs::path& root) { return fs::exists(root / resource); });
}

fs::path Assets::Path(std::string_view resource) const
{
    for (const fs::path& root : m_roots) {
        if (fs::exists(root / resource))
            return root / resource;
    }
    throw Error("{}: no such asset", resource);
}

std::string Assets::Read(std::string_view resource) const
{
    return ReadFile(Path(resource));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const
{
    // A path found in several roots is listed once.
    std::set<std::string> found;
    for (const fs::path& root : m_roots) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            // Paths are relative to the root and not to `folder`, so Read takes them as they are.
            if (entry.path().extension() == extension)
                found.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {found.begin(), found.end()};
}

} // namespace fc
