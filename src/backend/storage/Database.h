#pragma once

#include "backend/storage/Connection.h"

#include <functional>
#include <mutex>

namespace fc {

/// The back end's file, shared by any number of threads. It is opened, and if need be made, on first use.
class Database {
public:
    using Work = std::function<void(Connection&)>;

    explicit Database(std::filesystem::path file) : m_file(std::move(file)) {}

    /// Sees one state of the file throughout, and waits for no writer.
    void Read(const Work& work);

    /// All or nothing: an exception undoes the work. What has been written outlives the process's death.
    void Write(const Work& work);

private:
    std::unique_ptr<Connection> Borrow();
    void GiveBack(std::unique_ptr<Connection> connection);
    void Transact(const char* begin, const Work& work);

    const std::filesystem::path m_file;
    std::mutex m_writing;
    std::mutex m_lending;
    std::vector<std::unique_ptr<Connection>> m_idle;
    bool m_hasSchema = false;
};

} // namespace fc
