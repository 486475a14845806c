#pragma once

#include "engine/storage/Keyring.h"
#include "engine/storage/Preferences.h"

namespace fc {

/// The secrets of one data folder: in the keyring where one answers, otherwise in a file that only the owner
/// can read. The file notes which are in the keyring, so a player who has none is never asked to unlock it.
class CredentialStore {
public:
    /// `keyring` may be null.
    CredentialStore(const std::filesystem::path& dataDir, std::shared_ptr<IKeyring> keyring);

    bool Has(const std::string& name) const { return OpenFile().Get(name).has_value(); }
    /// Empty when there is none, or the keyring that holds it does not answer.
    std::string Get(const std::string& name) const;
    /// An empty secret removes the entry. Throws `Error` when the file cannot be written.
    void Set(const std::string& name, const std::string& secret);

private:
    /// Read anew for each use, since several stores may share the folder.
    Preferences OpenFile() const { return {m_dataDir, "Credentials"}; }

    std::string m_idPrefix;
    std::shared_ptr<IKeyring> m_keyring;
    std::filesystem::path m_dataDir;
};

} // namespace fc
