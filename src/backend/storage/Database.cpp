#include "backend/storage/Database.h"

#include "backend/Refusal.h"

namespace fc {
namespace {

constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
BEGIN IMMEDIATE;

CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    password_hash TEXT,
    outside_digest TEXT UNIQUE);

-- Login tokens and device passwords. A higher id has been used more recently. A token ends at `ends`, in
-- seconds since 1970.
CREATE TABLE IF NOT EXISTS secrets (
    id INTEGER PRIMARY KEY,
    digest TEXT NOT NULL UNIQUE,
    user_id INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    ends INTEGER);
CREATE INDEX IF NOT EXISTS secrets_by_user ON secrets (user_id, kind);

CREATE TABLE IF NOT EXISTS custom_data (user_id INTEGER PRIMARY KEY, json TEXT NOT NULL);

-- Copies of the custom values that searches and leaderboards need.
CREATE TABLE IF NOT EXISTS profiles (
    user_id INTEGER PRIMARY KEY,
    rank_score NUMERIC,
    level NUMERIC,
    user_name TEXT,
    name TEXT,
    country TEXT);
CREATE INDEX IF NOT EXISTS profiles_by_score ON profiles (rank_score, level, user_name);

CREATE TABLE IF NOT EXISTS scores (
    board TEXT NOT NULL,
    user_id INTEGER NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (board, user_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, value DESC, user_id);

-- How many hold each score, so that finding a position does not count the players one by one.
CREATE TABLE IF NOT EXISTS score_holders (
    board TEXT NOT NULL,
    value INTEGER NOT NULL,
    holders INTEGER NOT NULL,
    PRIMARY KEY (board, value)) WITHOUT ROWID;

COMMIT;
)sql";

/// A file from before tokens ended gets the column; its tokens then count as ended.
void AddTokenEnds(Connection& connection)
{
    if (connection.Number("SELECT count(*) FROM pragma_table_info('secrets') WHERE name = 'ends'") == 0)
        connection.RunScript("ALTER TABLE secrets ADD COLUMN ends INTEGER");
}

constexpr const char* kConnectionSettings = "PRAGMA synchronous = NORMAL; PRAGMA mmap_size = 1073741824;";

} // namespace

void Database::Read(const Work& work)
{
    Transact("BEGIN", work);
}

void Database::Write(const Work& work)
{
    const std::scoped_lock lock(m_writing);
    Transact("BEGIN IMMEDIATE", work);
}

std::unique_ptr<Connection> Database::Borrow()
{
    const std::scoped_lock lock(m_lending);
    if (!m_idle.empty()) {
        std::unique_ptr<Connection> connection = std::move(m_idle.back());
        m_idle.pop_back();
        return connection;
    }

    auto connection = std::make_unique<Connection>(m_file);
    connection->RunScript(kConnectionSettings);
    if (!m_hasSchema) {
        connection->RunScript(kSchema);
        AddTokenEnds(*connection);
    }
    m_hasSchema = true;
    return connection;
}

void Database::Transact(const char* begin, const Work& work)
{
    std::unique_ptr<Connection> connection = Borrow();
    connection->Run(begin);
    try {
        work(*connection);
    } catch (const Refusal&) {
        connection->Run("ROLLBACK");
        GiveBack(std::move(connection));
        throw;
    }
    // After any other failure the connection is closed, which rolls back too.
    connection->Run("COMMIT");
    GiveBack(std::move(connection));
}

void Database::GiveBack(std::unique_ptr<Connection> connection)
{
    const std::scoped_lock lock(m_lending);
    m_idle.push_back(std::move(connection));
}

} // namespace fc
