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
///
/// The plain image is a little-endian 32-bit count, then each key and value as a LEB128 length and the bytes.
/// Keys are printable ASCII.
class Preferences {
public:
    /// Reads the file. Of a damaged one the entries before the fault are kept, and the file is set aside.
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
    void Save(FileWriter& writer, bool promised, FileWriter::Done done);

    /// Logs the reason and keeps the file as prefs.dat.bad (then .bad.2, ...), where no save overwrites it.
    void ReportDamage(std::string_view reason);
    bool WasDamaged() const { return m_wasDamaged; }

private:
    void Load();
    bool SetFileAside();
    /// The file's new content, or none when the store is empty and the file is gone.
    std::optional<std::string> Image();

    std::filesystem::path m_file;
    std::optional<AesCipher> m_cipher;
    std::map<std::string, std::string, std::less<>> m_entries;
    bool m_wasDamaged = false;
    bool m_damagedFileInPlace = false;
};

} // namespace fc
