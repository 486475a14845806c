#include "core/save/SaveStore.h"

#include "core/save/SaveFields.h"
#include "core/save/UserData.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace fc {
namespace {

constexpr const char* kPasswordKey = "password";

} // namespace

SaveStore::SaveStore(const std::filesystem::path& dataDir, const Settings& settings,
                     std::shared_ptr<IKeyring> keyring)
    : m_file(dataDir, "User", ReadCipher(settings)), m_credentials(dataDir, std::move(keyring))
{
}

AesCipher SaveStore::ReadCipher(const Settings& settings)
{
    try {
        return {settings.GetString("saveKey"), settings.GetString("saveIv")};
    } catch (const Error& error) {
        throw Error("The settings \"saveKey\" and \"saveIv\" are unusable. {}", error.what());
    }
}

bool SaveStore::Read(UserData& data)
{
    // A password in the file of an older version wins, and moves to the credentials with the next write.
    m_storedPassword = m_credentials.Get(kPasswordKey);
    data.password = m_storedPassword;

    for (const SaveField& field : SaveFields()) {
        const std::optional<std::string> text = m_file.Get(field.key);
        if (text && !field.set(data, *text))
            m_file.ReportDamage("bad value for " + std::string(field.key));
    }
    if (!m_file.WasDamaged())
        return m_file.Get("TrialLevel").has_value();

    // What a garbled file yields besides our own keys is noise.
    m_file.Clear();
    return false;
}

void SaveStore::Write(const UserData& data, FileWriter& writer, bool promised, std::function<void(bool)> done)
{
    for (const SaveField& field : SaveFields()) {
        std::string text = field.get(data);
        if (text.empty() || field.key == kPasswordKey)
            m_file.Remove(field.key);
        else
            m_file.Set(field.key, std::move(text));
    }

    const auto ended = [this, alive = std::weak_ptr(m_alive),
                        done = std::move(done)](const std::string& failure) {
        // A store that is gone hears of its writes no more.
        if (alive.expired())
            return;
        // The write is tried again every second; once in the log is enough.
        if (!failure.empty() && std::exchange(m_lastFailure, failure) != failure)
            Log::Error("The game could not be saved, and will try again. {}", failure);
        if (failure.empty())
            m_lastFailure.clear();
        done(failure.empty());
    };
    try {
        // The password first, so that no save is bound to an account that it cannot log in to.
        WritePassword(data.password);
        m_file.Save(writer, promised, ended);
    } catch (const Error& error) {
        ended(error.what());
    }
}

void SaveStore::WritePassword(const std::string& password)
{
    if (password == m_storedPassword)
        return;
    m_credentials.Set(kPasswordKey, password);
    m_storedPassword = password;
}

} // namespace fc
