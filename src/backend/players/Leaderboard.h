#pragma once

#include "backend/accounts/Accounts.h"

namespace fc {

/// The scores of one board, best first. Of equal scores the older account stands higher.
class Leaderboard {
public:
    struct Entry {
        UserId user = 0;
        std::int64_t value = 0;
        std::int64_t rank = 0;
        std::optional<std::string> name;
        std::optional<std::string> country;
        bool reported = true;
    };

    Leaderboard(Connection& connection, std::string id) : m_connection(connection), m_id(std::move(id)) {}

    /// Replaces the user's score, with a lower one too.
    void Report(UserId user, std::int64_t value);

    std::vector<Entry> Range(std::int64_t firstRank, std::int64_t count);

    /// A user who has reported nothing stands where a score of 0 would.
    Entry EntryOf(UserId user);

private:
    std::optional<std::int64_t> ValueOf(UserId user);
    void AddHolders(std::int64_t value, int change);

    Connection& m_connection;
    std::string m_id;
};

} // namespace fc
