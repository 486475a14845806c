#pragma once

#include "backend/storage/Connection.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace fc {

/// The back end's file, shared by any number of threads. It is opened, and if need be made, on first use.
class Database {
public:
    using Work = std::function<void(Connection&)>;

    explicit Database(std::filesystem::path file) : m_file(std::move(file)) {}
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Sees one state of the file throughout, and waits for no writer.
    void Read(const Work& work);

    /// All or nothing: an exception undoes the work. What has been written outlives the process's death.
    void Write(const Work& work);

private:
    std::unique_ptr<Connection> Borrow();
    void GiveBack(std::unique_ptr<Connection> connection);
    void Transact(const char* begin, const Work& work);
    void Checkpoint(const std::stop_token& stop);

    const std::filesystem::path m_file;
    std::mutex m_writing;
    std::mutex m_lending;
    std::vector<std::unique_ptr<Connection>> m_idle;
    bool m_hasSchema = false;

    /// Moves what has been written into the file a second later, on a thread of its own: a writer never
    /// waits for the disk.
    std::mutex m_checkpointing;
    std::condition_variable_any m_written;
    bool m_hasWritten = false;
    std::jthread m_checkpointer;
};

} // namespace fc
