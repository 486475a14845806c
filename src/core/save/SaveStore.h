#pragma once

#include "engine/storage/CredentialStore.h"
#include "engine/storage/Preferences.h"

namespace fc {

class Settings;
struct SavePorts;
struct UserData;

/// The record on disk: the enciphered store "User", and the password among the credentials.
class SaveStore {
public:
    /// A value that does not read in its kind is damage, as a file that cannot be read is.
    SaveStore(const std::filesystem::path& dataDir, const Settings& settings, const SavePorts& ports);

    /// Throws `Error` when the settings give no usable key.
    static AesCipher ReadCipher(const Settings& settings);

    /// Overwrites the members whose keys can be read. False when the file must be written anew: on a first
    /// run, or because neither it nor its copy could be read whole.
    bool Read(UserData& data);
    /// Hands the record to `writer`, and tells `done` how the write ended. A failure is logged and leaves the
    /// old file.
    void Write(const UserData& data, FileWriter& writer, FileWriter::Done done);
    /// What loading made of a damaged file.
    Preferences::Recovery GetRecovery() const { return m_file.GetRecovery(); }

private:
    void WritePassword(const std::string& password);

    Preferences m_file;
    CredentialStore m_credentials;
    std::string m_storedPassword;
    std::string m_lastFailure;
    std::shared_ptr<int> m_alive = std::make_shared<int>();
};

} // namespace fc
