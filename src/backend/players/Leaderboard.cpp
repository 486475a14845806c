/*
 * Keeps a board's scores in two tables that must agree: `scores` has a row for each user, and
 * `score_holders` counts the users at each score. Report changes both. Range and EntryOf add up
 * the counts to find ranks without going through all users, and order equal scores by user id, so
 * no two users share a rank.
 */
#include "backend/players/Leaderboard.h"

namespace fc {

void Leaderboard::Report(UserId user, std::int64_t value)
{
    // Read before the REPLACE overwrites it, or the old score would keep a holder it no longer
    // has.
    if (const std::optional<std::int64_t> old = ValueOf(user))
        AddHolders(*old, -1);
    AddHolders(value, 1);
    m_connection.Run("REPLACE INTO scores VALUES (?, ?, ?)", {m_id, user, value});
}

std::vector<Leaderboard::Entry> Leaderboard::Range(std::int64_t firstRank, std::int64_t count)
{
    // The score at that position is found by the count of each score's holders, and the page is read from
    // there on the index: no row above it is stepped over, however far down it is.
    Rows holders = m_connection.Query("SELECT value, holders FROM score_holders WHERE board = ? "
                                      "ORDER BY value DESC",
                                      {m_id});
    std::int64_t above = 0;
    std::optional<std::int64_t> value;
    // Say users 3 and 8 hold 90, and users 2, 5 and 9 hold 80. Rank 4 passes over the first 2,
    // stops at 80 because 2 + 3 >= 4, and then skips 4 - 1 - 2 = 1 holder, which gives user 5.
    while (holders.Next()) {
        if (above + holders.Number(1) >= firstRank) {
            value = holders.Number(0);
            break;
        }
        above += holders.Number(1);
    }
    std::vector<Entry> entries;
    // The rank lies beyond the last user.
    if (!value)
        return entries;
    // Of those who hold that score, the older accounts stand higher.
    const std::int64_t firstUser =
        m_connection
            .Number(
                "SELECT user_id FROM scores WHERE board = ? AND value = ? ORDER BY user_id LIMIT 1 OFFSET ?",
                {m_id, *value, firstRank - 1 - above})
            .value_or(0);
    // In two parts, each a seek on the index.
    Rows rows = m_connection.Query(
        "SELECT user_id, value, name, country FROM ("
        "SELECT * FROM (SELECT user_id, value FROM scores WHERE board = ?1 AND value = ?2 AND user_id >= ?3 "
        "ORDER BY user_id LIMIT ?4) UNION ALL "
        "SELECT * FROM (SELECT user_id, value FROM scores WHERE board = ?1 AND value < ?2 "
        "ORDER BY value DESC, user_id LIMIT ?4)) "
        "LEFT JOIN profiles USING (user_id) ORDER BY value DESC, user_id LIMIT ?4",
        {m_id, *value, firstUser, count});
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
    // Those with a better score, and those with the same score and a lower id: for user 5 in the
    // example in Range, 2 + 1 are ahead, which gives rank 4 here too.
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

// A score that loses its last holder loses its row, so Range walks only scores that somebody
// holds. A change of -1 relies on the row being there; the insert would otherwise store a count of
// -1.
void Leaderboard::AddHolders(std::int64_t value, int change)
{
    m_connection.Run("INSERT INTO score_holders VALUES (?1, ?2, ?3) "
                     "ON CONFLICT DO UPDATE SET holders = holders + ?3",
                     {m_id, value, change});
    m_connection.Run("DELETE FROM score_holders WHERE board = ? AND value = ? AND holders = 0",
                     {m_id, value});
}

} // namespace fc
