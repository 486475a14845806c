#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace fc {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlValues = std::vector<SqlValue>;

/// The answer to a query, one row at a time.
class Rows {
public:
    explicit Rows(std::shared_ptr<sqlite3_stmt> statement) : m_statement(std::move(statement)) {}
    Rows(Rows&&) = default;
    ~Rows();

    /// Moves to the next row, the first included; false when there is none.
    bool Next();
    std::int64_t Number(int column) const;
    std::optional<std::string> Text(int column) const;

private:
    std::shared_ptr<sqlite3_stmt> m_statement;
};

/// A connection to an SQLite file, for one thread at a time. Values reach a statement only as its bound
/// parameters. Failures throw `std::runtime_error`.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file);

    /// Runs statements that have no parameters.
    void RunScript(const char* sql);

    /// A statement is compiled once, so the rows of one query must end before the same is asked again.
    Rows Query(std::string_view sql, const SqlValues& values = {});
    void Run(std::string_view sql, const SqlValues& values = {}) { Query(sql, values).Next(); }

    /// The first column of the first row.
    std::optional<std::int64_t> Number(std::string_view sql, const SqlValues& values = {});

    /// Ends the queries run while it lives once they have taken about `steps` thousand steps together: their
    /// rows then end early, as if there were no more.
    class Budget {
    public:
        Budget(Connection& connection, int steps);
        ~Budget();
        Budget(const Budget&) = delete;
        Budget& operator=(const Budget&) = delete;

        bool IsSpent() const { return m_left <= 0; }

    private:
        static int Spend(void* budget);

        Connection& m_connection;
        int m_left;
    };

private:
    std::shared_ptr<sqlite3_stmt> Compile(std::string_view sql);

    std::shared_ptr<sqlite3> m_handle;
    std::map<std::string, std::shared_ptr<sqlite3_stmt>, std::less<>> m_statements;
};

} // namespace fc
