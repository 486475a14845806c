/*
 * Keeps users and their secrets in two tables, reached through a borrowed connection. Secrets and
 * outside ids are stored and looked up by digest, so the tables never hold their text. The id of a
 * secret doubles as its order of use: `Issue` drops a user's lowest ids beyond the limit, and
 * `MarkUsed` raises an id so that its secret is kept longer.
 */
#include "backend/accounts/Accounts.h"

#include "backend/accounts/Secrets.h"

namespace fc {
namespace {

std::optional<Account> ReadAccount(Rows rows)
{
    if (!rows.Next())
        return std::nullopt;
    return Account{rows.Number(0), rows.Text(1).value(), rows.Text(2)};
}

} // namespace

std::optional<Account> Accounts::FindByName(const std::string& name)
{
    return ReadAccount(
        m_connection.Query("SELECT id, name, password_hash FROM users WHERE name = ?", {name}));
}

std::optional<Account> Accounts::FindByOutsideId(const std::string& outsideId)
{
    return ReadAccount(m_connection.Query(
        "SELECT id, name, password_hash FROM users WHERE outside_digest = ?", {DigestOf(outsideId)}));
}

Account Accounts::Create(const std::string& name, const std::string& passwordHash)
{
    m_connection.Run("INSERT INTO users (name, password_hash) VALUES (?, ?)", {name, passwordHash});
    // Read back to learn the id, which the insert left to the database.
    return FindByName(name).value();
}

Account Accounts::CreateForOutsideId(const std::string& name, const std::string& outsideId)
{
    m_connection.Run("INSERT INTO users (name, outside_digest) VALUES (?, ?)", {name, DigestOf(outsideId)});
    return FindByName(name).value();
}

std::string Accounts::Issue(UserId user, SecretKind kind, std::optional<std::int64_t> ends)
{
    const std::string secret = RandomSecret();
    const auto storedKind = static_cast<std::int64_t>(kind);
    m_connection.Run("INSERT INTO secrets (digest, user_id, kind, ends) VALUES (?, ?, ?, ?)",
                     {DigestOf(secret), user, storedKind, ends ? SqlValue(*ends) : SqlValue(nullptr)});
    // `LIMIT -1` sets no limit, so only `OFFSET` counts: of 51 secrets the newest 50 are skipped
    // and the one with the lowest id goes.
    m_connection.Run(
        "DELETE FROM secrets WHERE id IN "
        "(SELECT id FROM secrets WHERE user_id = ? AND kind = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {user, storedKind, kSecretsPerUser});
    return secret;
}

// A token whose end equals `now` has ended. A null `ends` makes the comparison null, so such a
// token finds no row; a device password passes by its kind.
std::optional<UserId> Accounts::HolderOf(const std::string& secret, SecretKind kind, std::int64_t now)
{
    // A token without an end is from before tokens had one.
    return m_connection.Number(
        "SELECT user_id FROM secrets WHERE digest = ? AND kind = ? AND (kind != ? OR ends > ?)",
        {DigestOf(secret), static_cast<std::int64_t>(kind), static_cast<std::int64_t>(SecretKind::Token),
         now});
}

void Accounts::MarkUsed(const std::string& secret)
{
    // The maximum is taken over all users' secrets, so the new id is free.
    m_connection.Run("UPDATE secrets SET id = (SELECT max(id) + 1 FROM secrets) WHERE digest = ?",
                     {DigestOf(secret)});
}

} // namespace fc
