#pragma once

#include "engine/storage/AesCipher.h"
#include "engine/storage/FileWriter.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

/// A named store of texts by key, kept in `<dataDir>/<name>/prefs.dat`, plain or enciphered as one piece.
/// Beside it, `prefs.last` holds the content before the last write: the last that was read or landed whole.
///
/// The plain image is a little-endian 32-bit count, then each key and value as a LEB128 length and the bytes.
/// Keys are printable ASCII. One more entry, `check`, holds a digest of all the others, so that damage which
/// still reads as entries is noticed; a file without it is read as it stands.
class Preferences {
public:
    /// What loading made of a damaged file.
    enum class Recovery {
        None,     ///< nothing was damaged
        FromCopy, ///< the file was damaged, and the last good copy was read whole in its place
        Partial,  ///< neither could be read whole: what could be read of the one that read further is kept
        Lost,     ///< nothing could be read of either: the store starts empty
    };

    /// Whether a value reads as what its key holds. One that does not is damage, as is a file that cannot be
    /// read.
    using ValueCheck = std::function<bool(std::string_view key, std::string_view value)>;

    /// The key of the digest, which the store keeps to itself.
    static constexpr std::string_view kCheckKey = "check";
    /// How many set-aside files are kept, the newest.
    static constexpr int kSetAsideKept = 3;

    /// Reads the file. A damaged one is set aside, and the last good copy is read in its place. Without one,
    /// the entries read before the fault stay, of whichever of the two read further; a value that does not
    /// read goes, and its key is missing.
    Preferences(const std::filesystem::path& dataDir, std::string_view name,
                std::optional<AesCipher> cipher = std::nullopt, ValueCheck reads = {});

    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string value);
    void Remove(std::string_view key);
    void Clear() { m_entries.clear(); }

    /// Replaces the file, or deletes it when the store is empty. A failure throws `Error` and keeps the old
    /// one.
    void Save();
    /// The same through `writer`, which calls `done` once the file is replaced. One write at a time: the next
    /// after this one's `done`. Setting a damaged file aside and deleting an empty store happen at once, and
    /// throw as `Save` does.
    void Save(FileWriter& writer, FileWriter::Done done);

    Recovery GetRecovery() const { return m_recovery; }

private:
    struct Reading;

    Reading Read(const std::filesystem::path& file) const;
    void Recover(Reading file);
    /// Keeps a damaged file's bytes as prefs.dat.bad (or .bad.2, .bad.3), where no save overwrites them, in
    /// place of the oldest beyond `kSetAsideKept`. False when they cannot be written yet.
    bool SetAside(const std::string& bytes) const;
    /// The file's new content, or none when the store is empty and the file is gone.
    std::optional<std::string> Image();

    std::filesystem::path m_file;
    std::filesystem::path m_copy;
    std::optional<AesCipher> m_cipher;
    ValueCheck m_reads;
    std::map<std::string, std::string, std::less<>> m_entries;
    Recovery m_recovery = Recovery::None;
    /// The last content read or landed whole: what the copy holds after the next write.
    std::shared_ptr<std::optional<std::string>> m_lastWhole = std::make_shared<std::optional<std::string>>();
    /// Damaged files that could not be set aside yet; nothing is written over them until they are.
    std::vector<std::string> m_notSetAside;
};

} // namespace fc
