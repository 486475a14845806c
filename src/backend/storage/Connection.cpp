/*
 * Wraps an SQLite connection: Query compiles a statement or takes it from the cache, binds the
 * values and hands it to a Rows, which steps through the result and resets the statement at its
 * end. Failures become exceptions, except an interrupt, which just ends the rows. A Rows must be
 * gone before the same SQL is queried again, since both would share one statement.
 */
#include "backend/storage/Connection.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace fc {
namespace {

constexpr int kBusyTimeoutMs = 5000;
/// Searches are put together from their conditions, so there is no end to the statements one may see.
constexpr std::size_t kMostCachedStatements = 100;

void Check(sqlite3* handle, int result)
{
    // A step that succeeds answers ROW or DONE, not OK.
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(handle)));
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    // SQLITE_TRANSIENT makes SQLite copy the text: the statement is stepped after Query has
    // returned, when the caller's values may be gone.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

} // namespace

Rows::~Rows()
{
    sqlite3_reset(m_statement.get());
}

bool Rows::Next()
{
    const int result = sqlite3_step(m_statement.get());
    // A spent Budget interrupts the step. The rows so far still count, and the caller must ask the
    // budget whether they are all.
    if (result == SQLITE_INTERRUPT)
        return false;
    Check(sqlite3_db_handle(m_statement.get()), result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::Number(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

std::optional<std::string> Rows::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
    // NULL, as distinct from an empty text.
    if (!text)
        return std::nullopt;
    return std::string(text, sqlite3_column_bytes(m_statement.get(), column));
}

Connection::Connection(const std::filesystem::path& file)
{
    // Counting allocations would make all connections queue for one lock.
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the check, since SQLite usually gives a handle even when opening fails,
    // and that too must be closed.
    m_handle.reset(handle, sqlite3_close);
    Check(handle, result);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
}

void Connection::RunScript(const char* sql)
{
    Check(m_handle.get(), sqlite3_exec(m_handle.get(), sql, nullptr, nullptr, nullptr));
}

Rows Connection::Query(std::string_view sql, const SqlValues& values)
{
    std::shared_ptr<sqlite3_stmt> statement = Compile(sql);
    int index = 0;
    // Parameters count from 1, while columns count from 0.
    for (const SqlValue& value : values)
        Check(m_handle.get(), Bind(statement.get(), ++index, value));
    return Rows(std::move(statement));
}

std::optional<std::int64_t> Connection::Number(std::string_view sql, const SqlValues& values)
{
    Rows rows = Query(sql, values);
    // No row gives nothing, but a NULL in the row gives 0.
    return rows.Next() ? std::optional(rows.Number(0)) : std::nullopt;
}

Connection::Budget::Budget(Connection& connection, int steps) : m_connection(connection), m_left(steps)
{
    constexpr int kStepsACall = 1000;
    // Spend is called about every 1000 steps of SQLite's machine; with `steps` at 20, the 21st
    // call stops the statement. SQLite keeps `this`, so a budget must not move while it lasts.
    sqlite3_progress_handler(connection.m_handle.get(), kStepsACall, &Budget::Spend, this);
}

Connection::Budget::~Budget()
{
    sqlite3_progress_handler(m_connection.m_handle.get(), 0, nullptr, nullptr);
}

int Connection::Budget::Spend(void* budget)
{
    return --static_cast<Budget*>(budget)->m_left < 0 ? 1 : 0;
}

std::shared_ptr<sqlite3_stmt> Connection::Compile(std::string_view sql)
{
    if (const auto cached = m_statements.find(sql); cached != m_statements.end())
        return cached->second;
    // A Rows in use has its own share of its statement, which therefore outlives the clearing.
    if (m_statements.size() >= kMostCachedStatements)
        m_statements.clear();

    sqlite3_stmt* compiled = nullptr;
    Check(m_handle.get(),
          sqlite3_prepare_v2(m_handle.get(), sql.data(), static_cast<int>(sql.size()), &compiled, nullptr));
    return m_statements[std::string(sql)] = {compiled, sqlite3_finalize};
}

} // namespace fc
