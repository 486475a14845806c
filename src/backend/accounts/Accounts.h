#pragma once

#include "backend/storage/Connection.h"

namespace fc {

using UserId = std::int64_t;

struct Account {
    UserId id = 0;
    std::string name;
    std::optional<std::string> passwordHash; ///< none for an outside account
};

/// The numbers are stored.
enum class SecretKind {
    Token = 0,
    /// Each outside login gives its device a password of its own, so that it locks no other device out.
    DevicePassword = 1,
};

/// Who exists, and how they prove it. Of secrets and outside accounts only digests are kept.
class Accounts {
public:
    /// Of each kind. Issuing one more ends the one that was used longest ago.
    static constexpr int kSecretsPerUser = 50;

    explicit Accounts(Connection& connection) : m_connection(connection) {}

    std::optional<Account> FindByName(const std::string& name);
    std::optional<Account> FindByOutsideId(const std::string& outsideId);

    /// The name must be free.
    Account Create(const std::string& name, const std::string& passwordHash);
    Account CreateForOutsideId(const std::string& name, const std::string& outsideId);

    /// A token ends at `ends`, in seconds since 1970; a device password lasts.
    std::string Issue(UserId user, SecretKind kind, std::optional<std::int64_t> ends = std::nullopt);
    /// A token that has ended has no holder.
    std::optional<UserId> HolderOf(const std::string& secret, SecretKind kind, std::int64_t now);
    void MarkUsed(const std::string& secret);

private:
    Connection& m_connection;
};

} // namespace fc
