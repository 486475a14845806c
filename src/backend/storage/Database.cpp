/*
 * Runs each piece of work as one SQLite transaction on a connection lent from a pool, which grows
 * to as many connections as are in use at once. Reads open with a plain BEGIN, while writes queue
 * on `m_writing` and take SQLite's write lock at the start. A committed write sets `m_hasWritten`
 * and wakes a background thread, which moves the log into the file. Work must not call `Write` on
 * the same database, as `m_writing` is not recursive.
 */
#include "backend/storage/Database.h"

#include "backend/Refusal.h"

namespace fc {
namespace {

// The journal mode stands before BEGIN because SQLite cannot switch to WAL inside a transaction.
// Tables and indexes are made only if absent, so an existing file keeps its rows.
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
    // CREATE TABLE IF NOT EXISTS leaves an older `secrets` table as it was, so the column is added
    // here; existing rows get NULL in it.
    if (connection.Number("SELECT count(*) FROM pragma_table_info('secrets') WHERE name = 'ends'") == 0)
        connection.RunScript("ALTER TABLE secrets ADD COLUMN ends INTEGER");
}

/// The log is moved into the file by `Checkpoint`; a writer does so itself only when the log has grown past
/// some 40 MB, which a crowd of writes alone might do.
constexpr const char* kConnectionSettings =
    "PRAGMA synchronous = NORMAL; PRAGMA mmap_size = 1073741824; PRAGMA wal_autocheckpoint = 10000;";
constexpr std::chrono::seconds kCheckpointPause{1};

} // namespace

void Database::Read(const Work& work)
{
    Transact("BEGIN", work);
}

Database::~Database()
{
    if (m_checkpointer.joinable()) {
        // The stop request ends both waits in `Checkpoint`. If a write is still flagged, the
        // thread makes one more round before it returns.
        m_checkpointer.request_stop();
        m_checkpointer.join();
    }
}

void Database::Write(const Work& work)
{
    {
        const std::scoped_lock lock(m_writing);
        Transact("BEGIN IMMEDIATE", work);
    }
    // Reached only after a commit, since a failed `Transact` throws past it. The flag is set under
    // the mutex the waiting thread uses, so the wake-up cannot be lost.
    const std::scoped_lock lock(m_checkpointing);
    m_hasWritten = true;
    if (!m_checkpointer.joinable())
        m_checkpointer = std::jthread([this](const std::stop_token& stop) { Checkpoint(stop); });
    m_written.notify_one();
}

void Database::Checkpoint(const std::stop_token& stop)
{
    std::unique_ptr<Connection> connection;
    for (;;) {
        {
            std::unique_lock lock(m_checkpointing);
            if (!m_written.wait(lock, stop, [this] { return m_hasWritten; }))
                return;
            // Cleared before the checkpoint, so a write that commits during it asks for another
            // round.
            m_hasWritten = false;
        }
        try {
            if (!connection)
                connection = Borrow();
            // Readers and writers go on meanwhile.
            connection->RunScript("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const std::exception&) {
            connection.reset();
        }
        std::unique_lock lock(m_checkpointing);
        // The predicate is always false, so new writes do not cut the pause short: a hundred
        // within that second share one checkpoint.
        m_written.wait_for(lock, stop, kCheckpointPause, [] { return false; });
    }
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
    // The flag is set only after both steps succeed, so a failure leaves them to the next
    // borrower. `m_lending` is held throughout, which keeps two threads from preparing the file at
    // once.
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
