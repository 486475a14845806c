#include "backend/players/Leaderboard.h"

namespace fc {

void Leaderboard::Report(UserId user, std::int64_t value)
{
    if (const std::optional<std::int64_t> old = ValueOf(user))
        AddHolders(*old, -1);
    AddHolders(value, 1);
    m_connection.Run("REPLACE INTO scores VALUES (?, ?, ?)", {m_id, user, value});
}

std::vector<Leaderboard::Entry> Leaderboard::Range(std::int64_t firstRank, std::int64_t count)
{
    Rows rows =
        m_connection.Query("SELECT user_id, value, name, country FROM scores LEFT JOIN profiles "
                           "USING (user_id) WHERE board = ? ORDER BY value DESC, user_id LIMIT ? OFFSET ?",
                           {m_id, count, firstRank - 1});
    std::vector<Entry> entries;
    for (std::int64_t rank = firstRank; rows.Next(); ++rank)
        entries.push_back({rows.Number(0), rows.Number(1), rank, rows.Text(2), rows.Text(3)});
    return entries;
}

Leaderboard::Entry Leaderboard::EntryOf(UserId user)
{
    const std::optional<std::int64_t> value = ValueOf(user);
    Entry entry{.user = user, .value = value.value_or(0), .reported = value.has_value()};

    constexpr std::string_view kCountAhead =
        "SELECT (SELECT coalesce(sum(holders), 0) FROM score_holders WHERE board = ?1 AND value > ?2) + "
        "(SELECT count(*) FROM scores WHERE board = ?1 AND value = ?2 AND user_id < ?3)";
    entry.rank = 1 + m_connection.Number(kCountAhead, {m_id, entry.value, user}).value();

    Rows profile = m_connection.Query("SELECT name, country FROM profiles WHERE user_id = ?", {user});
    if (profile.Next()) {
        entry.name = profile.Text(0);
        entry.country = profile.Text(1);
    }
    return entry;
}

std::optional<std::int64_t> Leaderboard::ValueOf(UserId user)
{
    return m_connection.Number("SELECT value FROM scores WHERE board = ? AND user_id = ?", {m_id, user});
}

void Leaderboard::AddHolders(std::int64_t value, int change)
{
    m_connection.Run("INSERT INTO score_holders VALUES (?1, ?2, ?3) "
                     "ON CONFLICT DO UPDATE SET holders = holders + ?3",
                     {m_id, value, change});
    m_connection.Run("DELETE FROM score_holders WHERE board = ? AND value = ? AND holders = 0",
                     {m_id, value});
}

} // namespace fc
