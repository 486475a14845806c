#include "core/save/SaveStore.h"

#include "core/save/SaveFields.h"
#include "core/save/SavePorts.h"
#include "core/save/UserData.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <cerrno>

namespace fc {
namespace {

constexpr const char* kPasswordKey = "password";

Preferences::ValueCheck ReadsInItsKind(std::function<bool(std::string_view)> readsAsWheel)
{
    return [scratch = std::make_shared<UserData>(),
            readsAsWheel = std::move(readsAsWheel)](std::string_view key, std::string_view text) {
        const auto field = std::ranges::find(SaveFields(), key, &SaveField::key);
        // Another version's key, which it reads itself.
        if (field == SaveFields().end())
            return true;
        if (field->keptWheel && !text.empty() && !readsAsWheel(text))
            return false;
        return field->set(*scratch, text);
    };
}

} // namespace

SaveStore::SaveStore(const std::filesystem::path& dataDir, const Settings& settings, const SavePorts& ports)
    : m_file(dataDir, "User", ReadCipher(settings), ReadsInItsKind(ports.readsAsWheel)),
      m_credentials(dataDir, ports.keyring)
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

    // Every value left in the store reads: those that did not went with the damage.
    for (const SaveField& field : SaveFields())
        if (const std::optional<std::string> text = m_file.Get(field.key))
            field.set(data, *text);

    // The damaged file stays in place until a write replaces it; until then every start would find it again.
    return m_file.GetRecovery() == Preferences::Recovery::None && m_file.Get("TrialLevel").has_value();
}

void SaveStore::Write(const UserData& data, FileWriter& writer, FileWriter::Done done)
{
    for (const SaveField& field : SaveFields()) {
        std::string text = field.get(data);
        if (text.empty() || field.key == kPasswordKey)
            m_file.Remove(field.key);
        else
            m_file.Set(field.key, std::move(text));
    }

    const auto ended = [this, alive = std::weak_ptr(m_alive),
                        done = std::move(done)](const FileWriter::Outcome& outcome) {
        // A store that is gone hears of its writes no more.
        if (alive.expired())
            return;
        // The write is tried again every second; once in the log is enough.
        if (!outcome.Landed() && std::exchange(m_lastFailure, outcome.failure) != outcome.failure)
            Log::Error("The game could not be saved, and will try again. {}", outcome.failure);
        if (outcome.Landed())
            m_lastFailure.clear();
        done(outcome);
    };
    try {
        // The password first, so that no save is bound to an account that it cannot log in to.
        WritePassword(data.password);
        m_file.Save(writer, ended);
    } catch (const WriteError& error) {
        ended({error.code != 0 ? error.code : EIO, error.what()});
    } catch (const std::exception& error) {
        ended({EIO, error.what()});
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
