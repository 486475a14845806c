/*
 * Keeps secrets in the desktop keyring through libsecret's blocking calls, finding each by its id
 * under a schema named after the application.
 */
#include "engine/storage/Keyring.h"

#include <libsecret/secret.h>

namespace fc {
namespace {

constexpr const char* kIdAttribute = "id";

class DesktopKeyring final : public IKeyring {
public:
    explicit DesktopKeyring(std::string application) : m_application(std::move(application))
    {
        // The schema borrows the text of m_application, not of the moved-from parameter, so that
        // member must stay unchanged while the schema is in use.
        m_schema.name = m_application.c_str();
        m_schema.attributes[0] = {kIdAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
    }

    std::optional<std::string> Lookup(const std::string& id) override
    {
        // No error is asked for, so a failed lookup and a missing secret both come back as null.
        const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
            secret_password_lookup_sync(&m_schema, nullptr, nullptr, kIdAttribute, id.c_str(), nullptr),
            secret_password_free);
        if (!secret)
            return std::nullopt;
        return secret.get();
    }

    bool Store(const std::string& id, const std::string& secret) override
    {
        // The last null ends the list of attribute pairs.
        return secret_password_store_sync(&m_schema, SECRET_COLLECTION_DEFAULT, m_application.c_str(),
                                          secret.c_str(), nullptr, nullptr, kIdAttribute, id.c_str(),
                                          nullptr);
    }

    void Clear(const std::string& id) override
    {
        secret_password_clear_sync(&m_schema, nullptr, nullptr, kIdAttribute, id.c_str(), nullptr);
    }

private:
    std::string m_application;
    SecretSchema m_schema{};
};

} // namespace

std::unique_ptr<IKeyring> MakeDesktopKeyring(std::string application)
{
    return std::make_unique<DesktopKeyring>(std::move(application));
}

} // namespace fc
