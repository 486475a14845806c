#pragma once

#include "engine/storage/AesCipher.h"
#include "engine/storage/FileWriter.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fc {

/// A named store of texts by key, kept in `<dataDir>/<name>/prefs.dat`, plain or enciphered as one piece.
/// Beside it, `prefs.last` holds the content before the last write, in the same form.
///
/// The plain image is a little-endian 32-bit count, then each key and value as a LEB128 length and the bytes.
/// Keys are printable ASCII.
class Preferences {
public:
    /// What loading made of a damaged file.
    enum class Recovery {
        None,     ///< nothing was damaged
        FromCopy, ///< the file was set aside, and the last good copy read whole in its place
        Lost,     ///< neither could be read whole: the store starts empty
    };

    /// Reads the file. A damaged one is set aside, and the last good copy is read in its place.
    Preferences(const std::filesystem::path& dataDir, std::string_view name,
                std::optional<AesCipher> cipher = std::nullopt);

    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string value);
    void Remove(std::string_view key);
    void Clear() { m_entries.clear(); }

    /// Replaces the file, or deletes it when the store is empty. A failure throws `Error` and keeps the old
    /// one.
    void Save();
    /// The same through `writer`, which calls `done` once the file is replaced. Setting a damaged file aside
    /// and deleting an empty store happen at once, and throw as `Save` does.
    void Save(FileWriter& writer, FileWriter::Done done);

    /// Logs the reason, keeps the file as prefs.dat.bad (then .bad.2, ...), where no save overwrites it, and
    /// reads the last good copy in place of what was read. True when the copy was read whole.
    bool ReportDamage(std::string_view reason);
    Recovery GetRecovery() const { return m_recovery; }

private:
    void Load(const std::filesystem::path& file);
    bool SetFileAside();
    /// The file's new content, or none when the store is empty and the file is gone.
    std::optional<std::string> Image();

    std::filesystem::path m_file;
    std::filesystem::path m_copy;
    std::optional<AesCipher> m_cipher;
    std::map<std::string, std::string, std::less<>> m_entries;
    Recovery m_recovery = Recovery::None;
    bool m_damagedFileInPlace = false;
};

} // namespace fc
