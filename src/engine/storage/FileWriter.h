#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fc {

/// Writes whole files on a thread of its own, so that waiting for the disk costs the frame nothing.
///
/// Each file is replaced as `WriteFileAtomically` does, in the order asked. A host that shows frames calls
/// `WaitForPromised` before it shows one, so that nothing a promised write records is seen before it is on
/// the disk; the wait overlaps whatever the frame did since the write was asked.
class FileWriter {
public:
    /// Empty on success, or the reason for a failure, which left the old file in place.
    using Done = std::function<void(const std::string& failure)>;

    FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Finishes the write under way and drops those not yet begun, as a stop of the process would.
    ~FileWriter();

    /// Queues the bytes. `done` runs in a later `Collect`. A promised write is one that `WaitForPromised`
    /// waits for.
    void Write(std::filesystem::path file, std::string bytes, bool promised, Done done);
    /// Runs the `done` of every write that has ended, on the calling thread.
    void Collect();
    /// Blocks until every promised write asked so far, and every write before it, has ended.
    void WaitForPromised();
    /// Blocks until every write asked so far has ended.
    void WaitForAll();

private:
    struct Job {
        std::filesystem::path file;
        std::string bytes;
        bool promised = false;
        Done done;
        std::string failure;
    };

    void Work();
    void WaitUntil(std::unique_lock<std::mutex>& lock, std::uint64_t ticket);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queued;
    std::vector<Job> m_ended;
    std::uint64_t m_asked = 0;
    std::uint64_t m_finished = 0;
    std::uint64_t m_lastPromised = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace fc
