#pragma once

#include "engine/storage/AtomicFile.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fc {

/// Writes whole files on a thread of its own, so that no frame waits for the disk.
///
/// Each file is replaced as `WriteFileAtomically` does, in the order asked. Whoever must not show something
/// before it is on the disk waits for the write's `done`, which a later `Collect` runs; the frames go on
/// meanwhile.
class FileWriter {
public:
    /// How a write ended: `code` 0 when it landed, or the `errno` of its failure, which left the old file.
    struct Outcome {
        int code = 0;
        std::string failure;

        bool Landed() const { return code == 0; }
    };
    using Done = std::function<void(const Outcome& outcome)>;
    using Clock = std::chrono::steady_clock;

    FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Finishes the write under way and drops those not yet begun, as a stop of the process would.
    ~FileWriter();

    /// Queues the bytes, and the copy to keep beside them (see `WriteFileAtomically`). `done` runs in a later
    /// `Collect`.
    void Write(std::filesystem::path file, std::string bytes, KeptCopy keep, Done done);
    /// Runs the `done` of every write that has ended, on the calling thread.
    void Collect();
    /// Blocks until every write asked so far has ended, or `limit` has passed; false in that case.
    bool WaitForAll(Clock::duration limit = Clock::duration::max());
    /// Drops the writes not yet begun and waits for the one under way, as a stop of the process would; no
    /// `done` of theirs runs.
    void DropQueued();
    /// How long the write under way has been at it; zero when none is.
    Clock::duration Busy() const;
    /// The longest that one write has taken so far.
    Clock::duration Longest() const;

    /// The test seam: what the disk does to every write from the next one on.
    void SetSeam(const DiskSeam& seam);

private:
    struct Job {
        std::filesystem::path file;
        std::string bytes;
        KeptCopy keep;
        Done done;
        Outcome outcome;
    };

    void Work();
    static Outcome Attempt(const Job& job, const DiskSeam& seam);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queued;
    std::vector<Job> m_ended;
    std::uint64_t m_asked = 0;
    std::uint64_t m_finished = 0;
    std::optional<Clock::time_point> m_started;
    Clock::duration m_longest{};
    DiskSeam m_seam;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace fc
