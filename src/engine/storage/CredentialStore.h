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

    /// Empty when there is none, or the keyring that holds it does not answer.
    std::string Get(const std::string& name) const;
    /// An empty secret removes the entry. Throws `Error` when the file cannot be written.
    void Set(const std::string& name, const std::string& secret);

private:
    std::string m_idPrefix;
    std::shared_ptr<IKeyring> m_keyring;
    Preferences m_file;
};

} // namespace fc
