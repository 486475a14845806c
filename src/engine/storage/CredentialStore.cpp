/*
 * Reads and writes secrets through a preferences file, in which an empty entry means that the
 * keyring has the value and any other entry is the secret itself.
 */
#include "engine/storage/CredentialStore.h"

namespace fc {
namespace {

/// The file's entry for a secret that the keyring holds; no real secret is empty.
constexpr const char* kInKeyring = "";

} // namespace

// The resolved folder path begins each keyring id, so the same name in two data folders gives two
// entries.
CredentialStore::CredentialStore(const std::filesystem::path& dataDir, std::shared_ptr<IKeyring> keyring)
    : m_idPrefix(
          std::filesystem::weakly_canonical(std::filesystem::absolute(dataDir) / "Credentials").string() +
          "/"),
      m_keyring(std::move(keyring)), m_dataDir(dataDir)
{
}

std::string CredentialStore::Get(const std::string& name) const
{
    const std::optional<std::string> entry = OpenFile().Get(name);
    if (entry == kInKeyring && m_keyring)
        return m_keyring->Lookup(m_idPrefix + name).value_or("");
    return entry.value_or("");
}

void CredentialStore::Set(const std::string& name, const std::string& secret)
{
    Preferences file = OpenFile();
    if (secret.empty()) {
        if (file.Get(name) == kInKeyring && m_keyring)
            m_keyring->Clear(m_idPrefix + name);
        file.Remove(name);
    } else {
        const bool inKeyring = m_keyring && m_keyring->Store(m_idPrefix + name, secret);
        // A keyring that is missing or refuses leaves the secret itself in the file.
        file.Set(name, inKeyring ? kInKeyring : secret);
    }
    file.Save();
}

} // namespace fc
